/*
 * Carries the values of a TVEZuDFeReport over to the report layer. The methods are static and
 * share no state, so they can be called in any order, each writing straight into the object it
 * receives; only the PDF name comes back as a result. Failures take two forms: a bad PDF name or
 * folder raises, while a logo that does not load just answers false.
 */
#include "fiscal/impressao/DFeReportFortes.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

void TDFeReportFortes::ConfiguraImpressao(Rel::TOpcoesImpressao& Opcoes,
                                          const TVEZuDFeReport& DFeReport) {
  if (DFeReport.NumCopias() <= 0) return;
  if (!DFeReport.Impressora.empty()) Opcoes.Impressora = DFeReport.Impressora;
  Opcoes.Copias = DFeReport.NumCopias();
}

void TDFeReportFortes::ConfiguraMargens(Rel::TRelatorio& Relatorio,
                                        const TVEZuDFeReport& DFeReport) {
  Relatorio.Margens.Superior = DFeReport.MargemSuperior;
  Relatorio.Margens.Inferior = DFeReport.MargemInferior;
  Relatorio.Margens.Esquerda = DFeReport.MargemEsquerda;
  Relatorio.Margens.Direita = DFeReport.MargemDireita;
}

std::string TDFeReportFortes::ConfiguraFiltroPdf(const std::string& Arquivo) {
  const std::string Nome = Utf8::Apara(Arquivo);
  if (Nome.empty()) throw EVEZuException("Erro ao gerar PDF. Arquivo não informado");
  const std::filesystem::path Caminho(Nome);
  // "nota.pdf" has no parent and gets the program's folder in front; "saida/nota.pdf" has one and
  // stays as given, relative to the current directory.
  if (!Caminho.has_parent_path()) return PastaDoPrograma() + Nome;
  const std::filesystem::path Pasta = Caminho.parent_path();
  std::error_code Erro;
  // The folder's existence afterwards decides, not this call's result, which is also false for a
  // folder already there.
  std::filesystem::create_directories(Pasta, Erro);
  if (!std::filesystem::is_directory(Pasta))
    throw EVEZuException("Erro ao gerar PDF. Diretório: " + Pasta.string() +
                         " não pode ser criado");
  return Nome;
}

bool TDFeReportFortes::CarregaLogo(Rel::TImagem& Imagem, const std::string& Logo) {
  Imagem.Limpa();
  if (Utf8::Apara(Logo).empty()) return false;
  std::error_code Erro;
  // Picture bytes can be long and are no path, so a text of 4096 bytes or more skips the file
  // lookup. A text that does name a file is settled by that file alone.
  if (Logo.size() < 4096 && std::filesystem::is_regular_file(Logo, Erro))
    return Imagem.CarregaArquivo(Logo);
  if (Imagem.CarregaDados(Logo)) return true;
  Imagem.Limpa();
  return false;
}

void TDFeReportFortes::AplicaConfigExpandeLogo(Rel::TImagem& Imagem,
                                               const TExpandeLogoMarcaConfig& Config) {
  Imagem.Escalonada = Config.Dimensionar;
  Imagem.Esticada = Config.Esticar;
  // One positive value is enough to copy all four, zeros included; with none, the picture keeps
  // the place and size it had.
  if (Config.Altura > 0 || Config.Esquerda > 0 || Config.Topo > 0 || Config.Largura > 0) {
    Imagem.Topo = Config.Topo;
    Imagem.Esquerda = Config.Esquerda;
    Imagem.Altura = Config.Altura;
    Imagem.Largura = Config.Largura;
  }
}
