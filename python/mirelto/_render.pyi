"""The pictures of mirelto's models; the package imports it when a picture is first asked for."""

painter: object
