/*
 * Drives the printing of service notes, to a print job, to PDF files or to a stream. Each entry
 * point returns at once without the component, then completes the provider data, picks the layout
 * and passes its factory with the chosen notes to the report class. That order matters, because
 * the layouts read the provider data and line-break marker while being constructed.
 */
#include "nfse/impressao/NFSeDANFSeRL.h"

#include "nfse/core/VEZuNFSeX.h"
#include "nfse/impressao/DANFSeRLISSnet.h"
#include "nfse/impressao/DANFSeRLRetrato.h"
#include "nfse/impressao/DANFSeRLSimplISS.h"

namespace NFSe {

namespace {

// Returns one of its arguments by reference, so the result must not be kept beyond the strings
// passed in.
const std::string& Preenchido(const std::string& DaNota, const std::string& DoEmitente) {
  return DaNota.empty() ? DoEmitente : DaNota;
}

}  // namespace

// The choice is made field by field, so note and emitter data can mix; a field empty in both ends
// up empty. With no notes loaded, Prestador stays as it was.
void TVEZuNFSeXDANFSeRL::PreencheDadosPrestador() {
  if (!VEZuNFSe() || VEZuNFSe()->NotasFiscais().Count() == 0) return;
  const TDadosPrestador& N = VEZuNFSe()->NotasFiscais().PegaItem(0).NFSe.Prestador;
  const TEmitenteConfNFSe& E = VEZuNFSe()->Configuracoes().Geral().Emitente;
  const TDadosEmitente& D = E.DadosEmitente;
  TPrestadorConfig& P = Prestador;
  P.RazaoSocial = Preenchido(N.RazaoSocial, E.RazSocial);
  P.CNPJ = Preenchido(N.IdentificacaoPrestador.CpfCnpj, E.CNPJ);
  P.InscricaoMunicipal = Preenchido(N.IdentificacaoPrestador.InscricaoMunicipal, E.InscMun);
  P.InscricaoEstadual = Preenchido(N.IdentificacaoPrestador.InscricaoEstadual, D.InscricaoEstadual);
  P.NomeFantasia = Preenchido(N.NomeFantasia, D.NomeFantasia);
  P.Endereco = Preenchido(N.Endereco.Endereco, D.Endereco);
  P.Numero = Preenchido(N.Endereco.Numero, D.Numero);
  P.Complemento = Preenchido(N.Endereco.Complemento, D.Complemento);
  P.Bairro = Preenchido(N.Endereco.Bairro, D.Bairro);
  P.CEP = Preenchido(N.Endereco.CEP, D.CEP);
  P.UF = Preenchido(N.Endereco.UF, D.UF);
  P.Municipio = Preenchido(N.Endereco.xMunicipio, D.Municipio);
  P.CodigoMunicipio = Preenchido(N.Endereco.CodigoMunicipio, D.CodigoMunicipio);
  P.Fone = Preenchido(N.Contato.Telefone, D.Telefone);
  P.EMail = Preenchido(N.Contato.Email, D.Email);
}

TfrlXDANFSeRL::TCria TVEZuNFSeXDANFSeRL::EscolheLeiaute() {
  Provedor = VEZuNFSe()->Configuracoes().Geral().Provedor;
  IVEZuNFSeXProvider* P = VEZuNFSe()->Provider();
  // Without a provider object the marker is ";". It is stored in a static of the chosen class, so
  // it must be set before the factory runs.
  const std::string Quebra = P ? P->PegaConfigGeral().QuebradeLinha : ";";
  switch (Provedor) {
    case TnfseProvedor::proISSNet:
      TfrlXDANFSeRLISSnet::AtribuiQuebraDeLinha(Quebra);
      return &TfrlXDANFSeRLISSnet::Cria;
    case TnfseProvedor::proSimplISS:
      TfrlXDANFSeRLSimplISS::AtribuiQuebraDeLinha(Quebra);
      return &TfrlXDANFSeRLSimplISS::Cria;
    default:
      TfrlXDANFSeRLRetrato::AtribuiQuebraDeLinha(Quebra);
      return &TfrlXDANFSeRLRetrato::Cria;
  }
}

// The pointers refer to notes owned elsewhere and must not outlive them.
std::vector<const TNFSe*> TVEZuNFSeXDANFSeRL::ListaNotas(const TNFSe* NFSe) const {
  if (NFSe) return {NFSe};
  std::vector<const TNFSe*> Lista;
  for (size_t I = 0; I < VEZuNFSe()->NotasFiscais().Count(); ++I)
    Lista.push_back(&VEZuNFSe()->NotasFiscais().PegaItem(I).NFSe);
  return Lista;
}

void TVEZuNFSeXDANFSeRL::ImprimirDANFSe(const TNFSe* NFSe) {
  if (!VEZuNFSe()) return;
  PreencheDadosPrestador();
  TfrlXDANFSeRL::Imprime(EscolheLeiaute(), *this, ListaNotas(NFSe));
}

void TVEZuNFSeXDANFSeRL::ImprimirDANFSePDF(const TNFSe* NFSe) {
  if (!VEZuNFSe()) return;
  PreencheDadosPrestador();
  const TfrlXDANFSeRL::TCria Cria = EscolheLeiaute();
  const std::vector<const TNFSe*> Notas = ListaNotas(NFSe);
  if (Notas.empty()) return;
  if (!NomeDocumento().empty()) {
    // One path is set and saved for the whole list.
    const std::string Arquivo = MontaNomeArquivoPdf(PegaPathPDF(), "", NomeDocumento());
    AtribuiArquivoPDF(Arquivo);
    TfrlXDANFSeRL::SalvaPDF(Cria, *this, Notas, Arquivo);
    return;
  }
  // NomeDocumento is empty here, so an identifier "123" gives "123-nfse.pdf". After the loop, the
  // stored path is the last note's.
  for (const TNFSe* Nota : Notas) {
    const std::string Nome = VEZuNFSe()->MontaIdentificadorNota(Nota) + "-nfse.pdf";
    const std::string Arquivo = MontaNomeArquivoPdf(PegaPathPDF(), Nome, NomeDocumento());
    AtribuiArquivoPDF(Arquivo);
    TfrlXDANFSeRL::SalvaPDF(Cria, *this, {Nota}, Arquivo);
  }
}

void TVEZuNFSeXDANFSeRL::ImprimirDANFSePDF(std::ostream& Saida, const TNFSe* NFSe) {
  if (!VEZuNFSe()) return;
  PreencheDadosPrestador();
  const TfrlXDANFSeRL::TCria Cria = EscolheLeiaute();
  // Three notes write three separate PDFs, one after another, in list order.
  for (const TNFSe* Nota : ListaNotas(NFSe)) TfrlXDANFSeRL::SalvaPDFEmStream(Cria, *this, *Nota, Saida);
}

}  // namespace NFSe
