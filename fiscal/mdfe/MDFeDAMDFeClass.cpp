/*
 * Keeps the two-way link between a printout and its MDF-e component and derives the PDF folder and
 * the query address from that component. Either side may go away first, so both the destructor and
 * TrataNotificacao break the link. The print operations here just raise, leaving the work to
 * derived printouts.
 */
#include "fiscal/mdfe/MDFeDAMDFeClass.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "platform/base/Erros.h"

namespace MDFe {

TVEZuMDFeDAMDFeClass::~TVEZuMDFeDAMDFeClass() {
  if (FVEZuMDFe) FVEZuMDFe->TrataNotificacao(this);
}

// The type check precedes any change. FVEZuMDFe is then updated before the components are called,
// so a call back with the same value ends at the first test instead of recursing.
void TVEZuMDFeDAMDFeClass::AtribuiVEZuMDFe(TVEZuDFe* Valor) {
  if (Valor == FVEZuMDFe) return;
  auto* Novo = dynamic_cast<TVEZuMDFe*>(Valor);
  if (Valor && !Novo) throw EVEZuException("DAMDFe deve ser do tipo TVEZuMDFe");
  TVEZuMDFe* Antigo = FVEZuMDFe;
  FVEZuMDFe = Novo;
  // A component already given another printout keeps it.
  if (Antigo && Antigo->DAMDFE() == this) Antigo->AtribuiDAMDFE(nullptr);
  if (Novo && Novo->DAMDFE() != this) Novo->AtribuiDAMDFE(this);
}

void TVEZuMDFeDAMDFeClass::TrataNotificacao(const TVEZuDFe* Removido) {
  if (Removido && Removido == FVEZuMDFe) FVEZuMDFe = nullptr;
}

std::string TVEZuMDFeDAMDFeClass::AjustaPastaPDF(const std::string& Pasta) {
  // Without a manifest there is no issuer or date to build from, so the folder is returned
  // unchanged.
  if (!FVEZuMDFe || FVEZuMDFe->Manifestos().Quantidade() == 0) return Pasta;
  const TMDFe& Primeiro = FVEZuMDFe->Manifestos().PegaItem(0).MDFe;
  TArquivosConfMDFe& Arquivos = FVEZuMDFe->Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathMDFe ? Primeiro.ide.dhEmi : Now();
  return Arquivos.MontaPath(Pasta, "MDFe", Primeiro.emit.CNPJCPF, Primeiro.emit.IE, Data, "MDFe");
}

std::string TVEZuMDFeDAMDFeClass::MontaEnderecoConsulta(const TMDFe& MDFe) const {
  if (!EnderecoConsulta.empty() || !FVEZuMDFe) return EnderecoConsulta;
  try {
    return FVEZuMDFe->LeUrlDoServico("MDFe", ObtemSiglaDaUf(MDFe.ide.cUF), MDFe.ide.tpAmb == taHomologacao,
                                     "URL-ConsultaMDFe", 0);
  } catch (const EVEZuDFeException&) {
    // A failed lookup gives an empty address, so it doesn't stop the printing.
    return {};
  }
}

void TVEZuMDFeDAMDFeClass::ImprimirDAMDFe(const TMDFe*) { throw EVEZuException("ImprimirDAMDFe"); }

void TVEZuMDFeDAMDFeClass::ImprimirDAMDFePDF(const TMDFe*) {
  throw EVEZuException("ImprimirDAMDFePDF");
}

void TVEZuMDFeDAMDFeClass::ImprimirDAMDFePDF(std::ostream*, const TMDFe*) {
  throw EVEZuException("ImprimirDAMDFePDF");
}

void TVEZuMDFeDAMDFeClass::ImprimirEVENTO(const TMDFe*) { throw EVEZuException("ImprimirEVENTO"); }

void TVEZuMDFeDAMDFeClass::ImprimirEVENTOPDF(const TMDFe*) {
  throw EVEZuException("ImprimirEVENTOPDF");
}

}  // namespace MDFe
