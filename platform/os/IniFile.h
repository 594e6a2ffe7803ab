#pragma once
// A settings file of [sections] and key=value lines. Every call reads the
// file afresh and every write rewrites it at once (other sections, comments
// and the order of lines are kept), so two programs sharing one file see
// each other's changes. Section and key names compare without regard to
// case. Files are UTF-8; a file in the old 8-bit code page is still read.
#include <stdexcept>
#include <string>
#include <vector>

struct EIniFileException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TIniFile {
public:
  explicit TIniFile(std::string NomeArquivo) : FNomeArquivo(std::move(NomeArquivo)) {}
  const std::string& FileName() const { return FNomeArquivo; }

  std::string ReadString(const std::string& Secao, const std::string& Chave,
                         const std::string& Padrao) const;
  int ReadInteger(const std::string& Secao, const std::string& Chave, int Padrao) const;
  // "S" or "1" is true, "N" or "0" false; anything else gives the default.
  bool ReadBool(const std::string& Secao, const std::string& Chave, bool Padrao) const;

  // Raise EIniFileException when the file cannot be written.
  void WriteString(const std::string& Secao, const std::string& Chave, const std::string& Valor);
  void WriteInteger(const std::string& Secao, const std::string& Chave, int Valor);
  void WriteBool(const std::string& Secao, const std::string& Chave, bool Valor);  // "S"/"N"

  bool SectionExists(const std::string& Secao) const;
  bool ValueExists(const std::string& Secao, const std::string& Chave) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(const std::string& Secao) const;        // keys
  std::vector<std::string> ReadSectionValues(const std::string& Secao) const;  // "key=value"
  void DeleteKey(const std::string& Secao, const std::string& Chave);
  void EraseSection(const std::string& Secao);

private:
  std::string FNomeArquivo;
};
