#pragma once
// The file of an EFD generation. Its blocks are appended to a temporary file
// in the same folder, which takes the file's name only once the last block
// is written, so that a failed generation never leaves part of a file under
// that name.
#include <string>

class TArquivoEFD {
public:
  TArquivoEFD();  // Path: the folder of the program
  ~TArquivoEFD() { Descarta(); }
  TArquivoEFD(const TArquivoEFD&) = delete;
  TArquivoEFD& operator=(const TArquivoEFD&) = delete;

  // Trimmed and ending with "/"; an empty value stays empty.
  const std::string& Path() const { return FPath; }
  void AtribuiPath(const std::string& Valor);
  // The name alone; a folder part of the value goes to Path.
  const std::string& Arquivo() const { return FArquivo; }
  void AtribuiArquivo(const std::string& Valor);
  // Both Path and Arquivo hold more than blanks.
  bool Informado() const;
  std::string NomeCompleto() const { return FPath + FArquivo; }

  // A new empty temporary file in Path, in place of an unfinished one.
  const std::string& CriaTemporario();
  // The temporary file becomes Path + Arquivo.
  void Conclui();
  void Descarta();

private:
  std::string FPath, FArquivo, FTemporario;
};
