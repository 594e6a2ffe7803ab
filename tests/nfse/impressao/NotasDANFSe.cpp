/*
 * Builds, prints and reads back the notes that the DANFSe tests share. SetUp registers test
 * providers and links a component to the printing object; Provedor picks one of them, NovaNota
 * adds a filled note, Pdf prints it and TextoDoPdf turns the result into one line of text. The
 * component, its registry and Impressao are shared state of the fixture, so an option set by a
 * test applies to every later print in it.
 */
#include "tests/nfse/impressao/NotasDANFSe.h"

#include <regex>

#include "nfse/impressao/DANFSeRLISSnet.h"
#include "nfse/impressao/DANFSeRLRetrato.h"
#include "nfse/impressao/DANFSeRLSimplISS.h"
#include "platform/report/Saida.h"

namespace NFSe {

// The tests compare printed text with these literals, so a change here has to be carried into
// their expected phrases.
void PreencheNota(TNFSe& N, const std::string& Numero) {
  N.Numero = Numero;
  // The time is added to the date as a fraction of a day; it is what prints as 14:30:00.
  N.DataEmissao = EncodeDate(2024, 5, 2) + EncodeTime(14, 30, 0, 0);
  N.Competencia = EncodeDate(2024, 5, 1);
  N.CodigoVerificacao = "ABCD1234";
  N.IdentificacaoRps.Numero = "45";
  N.IdentificacaoRps.Serie = "A";
  N.NfseSubstituida = "99";
  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = "Serviços Ação Ltda";
  P.IdentificacaoPrestador.CpfCnpj = "12345678000195";
  P.IdentificacaoPrestador.InscricaoMunicipal = "998877";
  P.Endereco.Endereco = "Rua das Flores";
  P.Endereco.Numero = "100";
  P.Endereco.Bairro = "Centro";
  P.Endereco.xMunicipio = "Campinas";
  P.Endereco.UF = "SP";
  P.Endereco.CEP = "13010000";
  P.Contato.Telefone = "1932324545";
  P.Contato.Email = "contato@acao.com.br";
  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = "Cliente Exemplo SA";
  T.IdentificacaoTomador.CpfCnpj = "11444777000161";
  T.Endereco.Endereco = "Avenida Paulista";
  T.Endereco.Numero = "1000";
  T.Endereco.Bairro = "Bela Vista";
  T.Endereco.CEP = "01310100";
  T.Endereco.xMunicipio = "São Paulo";
  T.Endereco.UF = "SP";
  T.Contato.Telefone = "1133334444";
  T.Contato.Email = "compras@cliente.com.br";
  TDadosServico& S = N.Servico;
  S.Discriminacao = "Consultoria em sistemas de gestão";
  S.ItemListaServico = "01.07";
  S.xItemListaServico = "Suporte técnico em informática";
  S.MunicipioPrestacaoServico = "Campinas/SP";
  TValores& V = S.Valores;
  V.ValorServicos = V.BaseCalculo = V.ValorLiquidoNfse = V.ValorTotalNotaFiscal = 1234.56;
  V.Aliquota = 5;
  // 5% of 1234.56 is 61.728, stated here already rounded to cents.
  V.ValorIss = 61.73;
}

std::string TextoDoPdf(const std::string& Arquivo) {
  std::string Saida;
  // The last "-" sends the text to standard output, where it is captured. A failed run gives a
  // fixed text instead of an exception, so the check that follows shows it in its message.
  if (Executa({"pdftotext", "-raw", Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  // Every run of blanks, line breaks and page breaks becomes one space, so phrases can be searched
  // without regard to where lines end.
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

void DANFSeTeste::SetUp() {
  // The providers a test may select by name share one Roteiro; proNenhum is left without a
  // factory.
  for (TnfseProvedor P : {TnfseProvedor::proISSNet, TnfseProvedor::proSimplISS, TnfseProvedor::proBetha,
                          TnfseProvedor::proPadraoNacional})
    Registro.Registra(P, FabricaTeste<TProvedorTeste>(Roteiro));
  C = std::make_unique<TVEZuNFSeX>(&Registro);
  Impressao.AtribuiVEZuNFSe(C.get());
  Impressao.AtribuiPathPDF(Pasta / "pdf");
  Impressao.MostraPreview = false;
  Impressao.Sistema = "Kovra Empresarial";
  Impressao.Usuario = "Maria";
}

// The setting is written before CriaProvedor, which works from it. The reference belongs to the
// provider now selected, so take a new one after each call.
IVEZuNFSeXProvider& DANFSeTeste::Provedor(TnfseProvedor Provedor) {
  C->Configuracoes().Geral().Provedor = Provedor;
  C->CriaProvedor();
  return C->ProvedorSelecionado();
}

// The note stays in the component's list, and the reference is good only while it does: a Clear
// ends it.
TNFSe& DANFSeTeste::NovaNota(const std::string& Numero) {
  TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
  PreencheNota(N, Numero);
  return N;
}

// ArquivoPDF holds the path of the latest print, so it is read at once, before another note
// replaces it.
std::string DANFSeTeste::Pdf(const TNFSe& N) {
  Impressao.ImprimirDANFSePDF(&N);
  return Impressao.ArquivoPDF();
}

// Chooses the form by the configured provider and draws only the first page; providers without a
// form of their own get the portrait one.
void DANFSeTeste::GravaPng(const TNFSe& N, const std::string& Nome) {
  std::unique_ptr<TfrlXDANFSeRL> F;
  switch (C->Configuracoes().Geral().Provedor) {
    case TnfseProvedor::proISSNet: F = TfrlXDANFSeRLISSnet::Cria(N, Impressao); break;
    case TnfseProvedor::proSimplISS: F = TfrlXDANFSeRLSimplISS::Cria(N, Impressao); break;
    default: F = TfrlXDANFSeRLRetrato::Cria(N, Impressao);
  }
  Rel::GravaImagem(F->RLNFSe.Prepara(), 0, std::string(PASTA_SAIDA) + "/" + Nome + ".png");
}

}  // namespace NFSe
