#include "src/services/exception_reporter/report_scrubber.h"

#include <array>
#include <cctype>

namespace isle {

namespace {

bool IsWordChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalnum(byte) != 0 || c == '_' || c == '-' || c == '.' || c == '+' || c == '%';
}

// Characters of a token, key or address part.
bool IsTokenChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalnum(byte) != 0 || c == '_' || c == '-' || c == '+' || c == '/' || c == '.';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr std::array<std::string_view, 9> kSecretNames = {"token",  "password", "passwd",        "secret", "session",
                                                          "bearer", "cookie",   "authorization", "apikey"};

bool NamesSecret(std::string_view word) {
  const std::string lower = Lower(word);
  for (std::string_view name : kSecretNames) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return lower == "auth" || lower == "key" || lower.ends_with("api_key");
}

// A run of letters and digits this long, with both, is taken for a key or a token.
bool LooksLikeKey(std::string_view run) {
  if (run.size() < 32) return false;
  bool letter = false;
  bool digit = false;
  for (char c : run) {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digit = true;
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) letter = true;
  }
  return letter && digit;
}

}  // namespace

std::string ReportScrubber::Scrub(std::string_view text) {
  if (text.size() > MaxTextBytes) text = text.substr(0, MaxTextBytes);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  bool redactNext = false;  // the previous word named a secret: its value goes
  while (i < text.size()) {
    if (!IsWordChar(text[i]) && text[i] != '@') {
      const char c = text[i];
      out.push_back(c);
      ++i;
      // Separators between a secret's name and its value keep the request to redact.
      if (!(c == '=' || c == ':' || c == ' ' || c == '"' || c == '\'')) redactNext = false;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (IsTokenChar(text[end]) || text[end] == '@')) ++end;
    std::string_view word = text.substr(i, end - i);
    i = end;
    if (word.find('@') != std::string_view::npos && word.find('.', word.find('@')) != std::string_view::npos) {
      out += "[email]";
      redactNext = false;
    } else if (redactNext || LooksLikeKey(word)) {
      out += Redacted;
      // "Authorization: Bearer abc": the scheme names a secret too, so its value goes as well.
      redactNext = NamesSecret(word);
    } else {
      out += word;
      redactNext = NamesSecret(word);
    }
  }
  return out;
}

}  // namespace isle
