/*
 * Links a printout to the component whose notes it prints and works out the folder for its PDFs.
 * Both sides hold a plain pointer to the other, and a change here or in AtribuiDANFSE updates the
 * two together. The print operations of this base class raise with their own name, so a concrete
 * printout has to override those it offers.
 */
#include "nfse/core/VEZuNFSeXDANFSeClass.h"

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"

namespace NFSe {

TVEZuNFSeXDANFSeClass::~TVEZuNFSeXDANFSeClass() {
  if (FVEZuNFSe && FVEZuNFSe->FDANFSE == this) FVEZuNFSe->FDANFSE = nullptr;
}

void TVEZuNFSeXDANFSeClass::AtribuiVEZuNFSe(TVEZuDFe* Valor) {
  if (Valor == FVEZuNFSe) return;
  auto* Novo = dynamic_cast<TVEZuNFSeX*>(Valor);
  if (Valor && !Novo)
    throw EVEZuNFSeException("VEZuDANFSeX.VEZuNFSe deve ser do tipo TVEZuNFSeX");
  TVEZuNFSeX* Anterior = FVEZuNFSe;
  // Cleared before AtribuiDANFSE runs, which then finds this printout free and sets both pointers.
  // A null Valor ends here, unlinked.
  FVEZuNFSe = nullptr;
  if (Anterior && Anterior->FDANFSE == this) Anterior->FDANFSE = nullptr;
  if (Novo) Novo->AtribuiDANFSE(this);
}

std::string TVEZuNFSeXDANFSeClass::MontaPastaPDF(const std::string& Pasta) {
  // Without a component or a note there is no issuer to build a path from, so the folder comes
  // back as given.
  if (!FVEZuNFSe || FVEZuNFSe->NotasFiscais().Count() == 0) return Pasta;
  const TNFSe& Primeira = FVEZuNFSe->NotasFiscais().PegaItem(0).NFSe;
  TArquivosConfNFSe& Arquivos = FVEZuNFSe->Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathNFSe ? Primeira.DataEmissao : Now();
  const std::string Literal = Arquivos.AdicionarLiteral ? FVEZuNFSe->ObtemNomeModeloDFe() : "";
  const TIdentificacao& Id = Primeira.Prestador.IdentificacaoPrestador;
  return Arquivos.MontaPath(Pasta, Literal, SomenteDigitos(Id.CpfCnpj),
                            SomenteDigitos(Id.InscricaoEstadual), Data, "");
}

void TVEZuNFSeXDANFSeClass::VisualizarDANFSe() { throw EVEZuNFSeException("VisualizarDANFSe"); }

void TVEZuNFSeXDANFSeClass::ImprimirDANFSe(const TNFSe*) {
  throw EVEZuNFSeException("ImprimirDANFSe");
}
void TVEZuNFSeXDANFSeClass::ImprimirDANFSePDF(const TNFSe*) {
  throw EVEZuNFSeException("ImprimirDANFSePDF");
}
void TVEZuNFSeXDANFSeClass::ImprimirDANFSePDF(std::ostream&, const TNFSe*) {
  throw EVEZuNFSeException("ImprimirDANFSePDF");
}
void TVEZuNFSeXDANFSeClass::ImprimirDANFSeCancelado(const TNFSe*) {
  throw EVEZuNFSeException("ImprimirDANFSeCancelado");
}
void TVEZuNFSeXDANFSeClass::ImprimirDANFSePDFCancelado(const TNFSe*) {
  throw EVEZuNFSeException("ImprimirDANFSePDFCancelado");
}

}  // namespace NFSe
