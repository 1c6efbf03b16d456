// Reading back just enough of a JSON text for the tests: the keys of the
// outermost object in their order, and the raw text of one member's value.
#ifndef IO_TESTS_JsonKeys
#define IO_TESTS_JsonKeys

#include <string>
#include <vector>

namespace JsonKeys {

// Index just past the string that starts at text[i] (a '"').
inline std::size_t SkipString(const std::string &text, std::size_t i)
{
   for (++i; i < text.size() && text[i] != '"'; ++i)
      if (text[i] == '\\') ++i;
   return i + 1;
}

// The keys of the outermost object, in the order they are written.
inline std::vector<std::string> TopKeys(const std::string &text)
{
   std::vector<std::string> keys;
   int depth = 0;
   for (std::size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (c == '"') {
         const std::size_t end = SkipString(text, i);
         std::size_t next = text.find_first_not_of(" \n", end);
         if (depth == 1 && next != std::string::npos && text[next] == ':') keys.push_back(text.substr(i + 1, end - i - 2));
         i = end;
         continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      ++i;
   }
   return keys;
}

// The text of the value of the outermost object's member `key`.
inline std::string Value(const std::string &text, const std::string &key)
{
   int depth = 0;
   for (std::size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (c == '"') {
         const std::size_t end = SkipString(text, i);
         const std::size_t colon = text.find_first_not_of(" \n", end);
         if (depth == 1 && colon != std::string::npos && text[colon] == ':' &&
             text.compare(i + 1, end - i - 2, key) == 0 && key.size() == end - i - 2) {
            std::size_t start = text.find_first_not_of(" \n", colon + 1);
            std::size_t j = start;
            int inner = 0;
            while (j < text.size()) {
               if (text[j] == '"') {
                  j = SkipString(text, j);
                  if (inner == 0) break;
                  continue;
               }
               if (text[j] == '{' || text[j] == '[') ++inner;
               if (text[j] == '}' || text[j] == ']') {
                  if (inner == 0) break;
                  if (--inner == 0) {
                     ++j;
                     break;
                  }
               }
               if (inner == 0 && text[j] == ',') break;
               ++j;
            }
            return text.substr(start, j - start);
         }
         i = end;
         continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      ++i;
   }
   return std::string();
}

} // namespace JsonKeys

#endif
