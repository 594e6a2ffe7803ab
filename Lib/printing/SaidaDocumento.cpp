/*
 * Sends a finished document to a single kind of destination. A file name decides first, so the
 * preview flag and the printer count only when there is none; after that the extension picks the
 * format. Only a JPEG output of several pages gives a non-empty answer.
 */
#include "Lib/printing/SaidaDocumento.h"

#include <algorithm>
#include <cctype>

#include "Lib/printing/KvPrinter.h"
#include "platform/report/ArquivoRelatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Visualizacao.h"

std::string ExtensaoMinuscula(const std::string& Arquivo) {
  const size_t Ponto = Arquivo.rfind('.');
  // A dot followed by a slash belongs to a folder: "/a.b/nota" has no extension.
  if (Ponto == std::string::npos || Arquivo.find('/', Ponto) != std::string::npos) return {};
  std::string E = Arquivo.substr(Ponto);
  std::transform(E.begin(), E.end(), E.begin(), [](unsigned char C) { return std::tolower(C); });
  return E;
}

std::string EntregaDocumento(const Rel::TDocumento& Documento, const TDestinoDocumento& Destino) {
  const std::string Extensao = ExtensaoMinuscula(Destino.Arquivo);
  if (Destino.Arquivo.empty() && ObtemImpressora().Previa) {
    Rel::Visualiza(Documento, ObtemImpressora().TituloDocumento);
    return {};
  }
  if (Destino.Arquivo.empty()) {
    const std::string Impressora =
        Destino.Impressora.empty() ? Imp::ImpressoraPadrao(ConfiguracaoImpressao()) : Destino.Impressora;
    Rel::Imprime(Documento, {Impressora, Destino.Copias, {}, Destino.PrimeiraPagina, Destino.UltimaPagina});
    return {};
  }
  if (Extensao == ".pdf") {
    Rel::GravaPdf(Documento, Destino.Arquivo);
    return {};
  }
  // A file name without extension ends up here too.
  if (Extensao != ".jpg") {
    Rel::GravaArquivoRelatorio(Documento, Destino.Arquivo);
    return {};
  }
  const Rel::TOpcoesImagem Jpeg{Rel::TFormatoImagem::Jpeg, 96, 90};
  const int Paginas = Documento.QuantidadePaginas();
  if (Paginas == 1) {
    Rel::GravaImagem(Documento, 0, Destino.Arquivo, Jpeg);
    return {};
  }
  // The extension was compared in lower case, so the four characters cut are ".jpg" in any case:
  // "nota.JPG" with 3 pages starts with "nota-1 de 3.jpg".
  const std::string Base = Destino.Arquivo.substr(0, Destino.Arquivo.size() - 4);
  std::string Lista;
  for (int P = 0; P < Paginas; ++P) {
    const std::string Nome = Base + "-" + std::to_string(P + 1) + " de " + std::to_string(Paginas) + ".jpg";
    Rel::GravaImagem(Documento, P, Nome, Jpeg);
    if (!Lista.empty()) Lista += "@@@";
    Lista += Nome;
  }
  return Lista;
}
