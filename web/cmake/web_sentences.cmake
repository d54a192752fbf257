# The page's sentences from the desktop's own (src/io/text/messages.cpp): its switch over
# the error codes, with Qt's tr() made the page's Text(), so that a sentence changed or a
# code added there reaches the page with the next build.
#   cmake -DMESSAGES=<messages.cpp> -DOUTPUT=<web_sentences.inc> -P web_sentences.cmake
file(READ "${MESSAGES}" text)
string(FIND "${text}" "QString Sentences::of(const ModelError& error)" begin)
string(FIND "${text}" "} // namespace mirelto" end REVERSE)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${MESSAGES} no longer has Sentences::of where the page looks for it")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${text}" ${begin} ${length} body)
string(REPLACE "QString Sentences::of(const ModelError& error)" "std::string sentenceOf(const ModelError& error)" body "${body}")
string(REPLACE "return QString::fromLatin1(error.what());" "return error.what();" body "${body}")
string(REGEX REPLACE "([^A-Za-z0-9_])tr\\(" "\\1Text(" body "${body}")
set(out "// Generated from src/io/text/messages.cpp by web/cmake/web_sentences.cmake; do not edit.\n${body}")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT out STREQUAL old)
  file(WRITE "${OUTPUT}" "${out}")
endif()
