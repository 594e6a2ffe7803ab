/*
 * Keeps the two-way link between a guide printout and its GNRE component, and holds the output
 * settings that derived printouts use. Either side can end the link: the destructor tells the
 * component, and TrataNotificacao drops the pointer when the component goes away.
 */
#include "fiscal/gnre/GNREGuiaClass.h"

#include <filesystem>
#include <system_error>

#include "fiscal/gnre/VEZuGNRE.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

TVEZuGNREGuiaClass::~TVEZuGNREGuiaClass() {
  if (FVEZuGNRE) FVEZuGNRE->TrataNotificacao(this);
}

void TVEZuGNREGuiaClass::AtribuiVEZuGNRE(TVEZuDFe* Valor) {
  if (Valor == FVEZuGNRE) return;
  auto* Novo = dynamic_cast<TVEZuGNRE*>(Valor);
  // Thrown before any field changes. A null Valor passes and simply unlinks.
  if (Valor && !Novo) throw EVEZuException("VEZuGNREGuia.GNRE deve ser do tipo TVEZuGNRE");
  TVEZuGNRE* Antigo = FVEZuGNRE;
  // Stored before either component is called, so a call back with the same component stops at the
  // first test.
  FVEZuGNRE = Novo;
  if (Antigo && Antigo->GNREGuia() == this) Antigo->AtribuiGNREGuia(nullptr);
  if (Novo && Novo->GNREGuia() != this) Novo->AtribuiGNREGuia(this);
}

void TVEZuGNREGuiaClass::TrataNotificacao(const TVEZuDFe* Removido) {
  if (Removido && Removido == FVEZuGNRE) FVEZuGNRE = nullptr;
}

std::string TVEZuGNREGuiaClass::PegaPathPDF() const {
  std::filesystem::path Pasta = Utf8::Apara(FPathPDF);
  if (Pasta.empty()) Pasta = std::filesystem::path(PastaDoPrograma()) / "pdf";
  std::error_code Erro;
  // With the error code, a folder that cannot be created does not raise here.
  std::filesystem::create_directories(Pasta, Erro);
  // Joining an empty name adds the final delimiter.
  return (Pasta / "").string();
}

void TVEZuGNREGuiaClass::AtribuiPathPDF(const std::string& Valor) {
  const std::string Pasta = Utf8::Apara(Valor);
  FPathPDF = Pasta.empty() ? Pasta : (std::filesystem::path(Pasta) / "").string();
}

void TVEZuGNREGuiaClass::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf,
                                        int Copias) {
  NumCopias = Copias;
  NomeArquivoSaida = ArquivoPdf;
  Impressora = NomeImpressora;
}

void TVEZuGNREGuiaClass::ImprimeOuGeraPdf() {
  // Both calls pass no guide, so all returned guides are output.
  if (!NomeArquivoSaida.empty())
    ImprimirPDF();
  else
    Imprimir();
}

void TVEZuGNREGuiaClass::Imprimir(const TGNRERetorno*) { throw EVEZuException("Imprimir"); }

void TVEZuGNREGuiaClass::ImprimirPDF(const TGNRERetorno*) { throw EVEZuException("ImprimirPDF"); }
