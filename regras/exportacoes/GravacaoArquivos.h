#pragma once
// The files of one export run: written under temporary names in the chosen
// folder and renamed to their own names only when the whole run succeeded;
// a run that stops removes what it wrote.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class TCodificacaoArquivo { Windows1252, Utf8ComBom };

class TGravacaoArquivos {
public:
  explicit TGravacaoArquivos(std::filesystem::path Pasta);
  ~TGravacaoArquivos();
  TGravacaoArquivos(const TGravacaoArquivos&) = delete;
  TGravacaoArquivos& operator=(const TGravacaoArquivos&) = delete;

  // The file's number for Linha; an existing file of that name is replaced at Conclui.
  size_t Abre(const std::string& Nome, TCodificacaoArquivo Codificacao);
  // The line (UTF-8) in the file's encoding, followed by CR LF.
  void Linha(size_t Arquivo, std::string_view Texto);
  // The text (UTF-8) in the file's encoding, nothing after it.
  void Texto(size_t Arquivo, std::string_view Texto);
  // Closes every file and gives each its name.
  void Conclui();

private:
  struct TArquivo {
    std::filesystem::path Final, Temporario;
    TCodificacaoArquivo Codificacao;
    std::FILE* Saida = nullptr;
    std::string Buffer;
  };
  void Descarrega(TArquivo& A);
  std::filesystem::path FPasta;
  std::vector<TArquivo> FArquivos;
  bool FConcluido = false;
};
