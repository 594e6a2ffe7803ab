/*
 * Runs the CTAConsult provider against a fake HTTP service and checks the RPS XML it writes, the
 * requests it sends and the replies it reads. The fixture sets a token, fixes the clock and loads
 * a municipality in homologation; a test then queues its replies, calls the component and inspects
 * both the shared response objects and the requests received. A reply has to be queued before the
 * call that consumes it. The request travels as two XML documents held as text inside a SOAP
 * envelope, so escaping is checked at two levels. Refusals are proved by counting requests as well
 * as by the error reported.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/CTAConsult/CTAConsult.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteCTAConsult {

// Default namespace expected on the header and on the request document, for issuing and for
// cancelling alike.
constexpr const char* Esquema = "http://ctaconsultesquema.teste/";
// Made of characters that XML escaping changes, so a token written raw, or escaped once too often,
// differs from the expected text.
constexpr const char* Token = "t<&>'";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// The service's answer: the reply escaped in "return".
std::string Envelope(const std::string& Resposta) {
  // The reply has to arrive as text and not as child elements: the provider unescapes the content
  // of return and parses the result as a second document.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<ns2:executarResponse xmlns:ns2=\"http://ws.teste/\"><return>" +
         Escapa(Resposta) + "</return></ns2:executarResponse></s:Body></s:Envelope>";
}

// Completes the bench's common note with what this layout writes. The fixture file and several
// expected fragments depend on these values, so a change here has to be carried over to them.
void PreencheNotaCTAConsult(TNFSe& N) {
  PreencheNotaBancada(N);
  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = "Prestadora Ltda";
  P.Endereco.Endereco = "Rua A";
  P.Endereco.Numero = "10";
  P.Endereco.Complemento = "Sala 1";
  P.Endereco.Bairro = "Centro";
  P.Endereco.CEP = "80000000";
  P.Endereco.CodigoMunicipio = "4106902";
  P.Endereco.xMunicipio = "Curitiba";
  P.Endereco.UF = "PR";
  P.Contato.Email = "p@p.br";
  P.Contato.DDD = "41";
  P.Contato.Telefone = "33334444";
  TDadosTomador& T = N.Tomador;
  T.Endereco.Complemento = "Casa";
  T.Endereco.CEP = "01001000";
  T.Endereco.xMunicipio = "São Paulo";
  T.Contato.Email = "c@c.br";
  T.NomeFantasia = "Cliente";
  TDadosServico& S = N.Servico;
  S.CodigoCnae = "6201-5/01";
  S.Descricao = "Desenvolvimento";
  S.UFPrestacao = "PR";
  S.CodigoMunicipio = "4106902";
  S.MunicipioPrestacaoServico = "Curitiba";
  S.Tributacao = TTributacao::tbTributavel;
  N.TipoRecolhimento = "A";
  // The amounts agree with each other: 2% of 100 is 2 of ISS, which leaves 98 net.
  S.Valores.Aliquota = 2;
  S.Valores.ValorIss = 2;
  S.Valores.ValorLiquidoNfse = 98;
  TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
  Item.Descricao = "Manutenção";
  Item.Quantidade = 1;
  Item.ValorUnitario = 100;
  Item.ValorTotal = 100;
  // One federal tax, 0.65% of 100 = 0.65. It is what brings out the impostosFederais block, which
  // the case without taxes shows to vanish when this list is empty.
  TImpostoCollectionItem& Imposto = S.Imposto.AdicionaItem();
  Imposto.Codigo = 1;
  Imposto.Descricao = "PIS";
  Imposto.Aliquota = 0.65;
  Imposto.Valor = 0.65;
}

class ProvedorCTAConsult : public TBancadaABRASF {
protected:
  // The base set-up comes first because the lines after it work on C, which belongs to the base
  // class. With the clock fixed, the issue moment in a request can be compared as literal text.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Token;
    RelogioNFSe() = [] { return EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0); };
    Curitiba(true);
  }
  // The code is set before Municipio runs, as it is meant for the next municipality loaded.
  // Requests carry 7535 as codigoMunicipio, so the code used here is not the one sent.
  void Curitiba(bool Homologacao) {
    CodigoProximoMunicipio = 4106902;
    Municipio("CTAConsult", "1.00", Homologacao);
  }
  // Takes the code from the current configuration, so it is to be called once a municipality is
  // loaded. Replies are registered under this path and sent requests are compared with it.
  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" + Servico;
  }
  // Replies registered for the same path are served in the order they were queued; RespostasLidas
  // relies on this to get two different answers from two issues.
  void Resposta(const char* Servico, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Envelope(Corpo);
    R.MimeType = "text/xml; charset=utf-8";
    Falso->Responde("POST", Caminho(Servico), "", R);
  }
  // The arguments of the last request, as their texts.
  std::pair<std::string, std::string> Argumentos() const {
    // Parsing the envelope undoes one level of escaping, so the texts returned are the header and
    // the request as XML documents of their own. At least one request must have been received,
    // since back() on an empty list is undefined.
    const TArvoreXml Doc = TArvoreXml::Le(Recebidas().back().Corpo);
    const TElementoXml Op = Doc.Raiz().FilhoLocal("Body").FilhoLocal("executar");
    return {Op.FilhoLocal("arg0").Texto(), Op.FilhoLocal("arg1").Texto()};
  }
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
  // Writes all three fields on every call, so no value from an earlier cancellation lingers in the
  // shared response object. A Data of 0 stands for no date. The outcome is read from the same
  // CancelaNFSe object.
  void Cancelar(const std::string& Numero, const std::string& Chave, TDateTime Data) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().ChaveNFSe = Chave;
    R.InfCancelamento().DataEmissaoNFSe = Data;
    Provedor().CancelaNFSe();
  }
};

TEST_F(ProvedorCTAConsult, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaCTAConsult(N);
  // Compares the whole text, so a change in element order, number format or spacing fails here
  // even if no variant below covers it.
  EXPECT_EQ(Rps(N), LeFixture("CTAConsult/nfse.xml"));
}

TEST_F(ProvedorCTAConsult, VariantesDoEscritor) {
  // Each case makes one change to a freshly filled note. Many fragments run across neighbouring
  // elements, so they check order and adjacency as well as the value. The quantity case shows 2.5
  // written as 3 while the total stays at the item's own 100.00, not recomputed from the rounded
  // quantity.
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"tomador sem documento", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj.clear(); },
       {"<tomador><tomadorIdentificado>2</tomadorIdentificado></tomador>"}, {}},
      {"cpf de treze", [](TNFSe& N) { N.Prestador.IdentificacaoPrestador.CpfCnpj = "1234567890123"; },
       {"<prestador><tipoPessoa>1</tipoPessoa><cpf>1234567890123</cpf>"}, {}},
      {"cpf pontuado",
       [](TNFSe& N) { N.Prestador.IdentificacaoPrestador.CpfCnpj = "123.456.789-09"; },
       {"<prestador><tipoPessoa>1</tipoPessoa><cpf>12345678909</cpf>"}, {}},
      {"intermediario sem documento",
       [](TNFSe& N) {
         // A name and an address are not enough to bring out the intermediary: without a document
         // the whole block is left out.
         N.Intermediario.RazaoSocial = "Inter";
         N.Intermediario.Endereco.Endereco = "Rua B";
       },
       {}, {"<intermediador>"}},
      {"intermediario",
       [](TNFSe& N) {
         // Fourteen digits select type 2 and the cnpj element, whereas the thirteen-digit case
         // above is still written as type 1 with cpf. The fragment also fixes the block's place,
         // right after the tomador.
         N.Intermediario.Identificacao.CpfCnpj = "98765432000198";
         N.Intermediario.RazaoSocial = "Inter";
       },
       {"</tomador><intermediador><tipoPessoa>2</tipoPessoa><cnpj>98765432000198</cnpj>"},
       {}},
      {"item 14.01", [](TNFSe& N) { N.Servico.ItemListaServico = "14.01"; },
       {"<codigoServico>1401</codigoServico>"}, {}},
      {"aliquota 5", [](TNFSe& N) { N.Servico.Valores.Aliquota = 5; },
       {"<aliquota>5.0000</aliquota></atividadeExecutada>"}, {}},
      {"quantidade fracionada",
       [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).Quantidade = 2.5; },
       {"<quantidade>3</quantidade><valorUnitario>100.00</valorUnitario>"
        "<valorTotal>100.00</valorTotal>"},
       {}},
      {"deducoes",
       [](TNFSe& N) { N.Servico.Valores.ValorDeducoes = 12.5; },
       {"<valorTotalDeducao>12.50</valorTotalDeducao><valorTotalISS>2.00</valorTotalISS>"
        "<valorReducaoBC>12.50</valorReducaoBC>"},
       {}},
      {"sem impostos", [](TNFSe& N) { N.Servico.Imposto.Clear(); },
       {"</totais></detalhamentoNota>"}, {"<impostosFederais>"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A new note per case keeps one adjustment from leaking into the next.
    TNFSe N;
    PreencheNotaCTAConsult(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
  }

  TNFSe N;
  PreencheNotaCTAConsult(N);
  // Thirteen digits are written as a cpf and exceed its size. The text still comes out; the
  // problem is reported in Alertas, which is why GeraXmlRps is called directly here.
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "1234567890123";
  std::string Xml, Alertas;
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Tem(Alertas, "cpf")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "Tamanho maior que o máximo permitido")) << Alertas;

  // A hundred items are all written, with one alert.
  PreencheNotaCTAConsult(N);
  for (int I = 0; I < 99; ++I) N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Tem(Xml, "<item nItem=\"1\">"));
  EXPECT_TRUE(Tem(Xml, "<item nItem=\"100\">"));
  // The limit of 99 warns but does not cut: item 100 is in the XML and the alert names the
  // maximum.
  EXPECT_TRUE(Tem(Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 99"))
      << Alertas;
}

TEST_F(ProvedorCTAConsult, TabelaDeTributacao) {
  IVEZuNFSeXProvider& P = Provedor();
  // Each row is checked in three directions: value to code, code to value, and value to a
  // description that starts with the same code.
  const struct {
    TTributacao Valor;
    const char *Codigo, *Texto;
  } Linhas[] = {{TTributacao::tbIsentaISS, "1", "1 - Isenta de ISS"},
                {TTributacao::tbNaoIncidencianoMunic, "5", "5 - Não Incidência no Município"},
                {TTributacao::tbImune, "2", "2 - Imune"},
                {TTributacao::tbExigibilidadeSusp, "3", "3 - Exigibilidade Susp.Dec.J/Proc.A"},
                {TTributacao::tbNaoTributavel, "8", "8 - Não Tributável"},
                {TTributacao::tbTributavel, "4", "4 - Tributável"},
                {TTributacao::tbTributavelFixo, "7", "7 - Tributável Fixo"},
                {TTributacao::tbTributavelSN, "6", "6 - Tributável S.N."},
                {TTributacao::tbMEI, "9", "9 - Micro Empreendedor Individual(MEI)"}};
  for (const auto& L : Linhas) {
    // Starts false in each round, so the check below passes only if the decoder itself sets it.
    bool Ok = false;
    EXPECT_EQ(P.CodificaTributacao(L.Valor), L.Codigo);
    EXPECT_EQ(P.DecodificaTributacao(Ok, L.Codigo), L.Valor);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(P.DescreveTributacao(L.Valor), L.Texto);
  }
  // Starts true for the opposite reason. An unknown code yields tbIsentaISS, the same value as
  // code 1, so a caller can tell the two apart only by Ok.
  bool Ok = true;
  EXPECT_EQ(P.DecodificaTributacao(Ok, "0"), TTributacao::tbIsentaISS);
  EXPECT_FALSE(Ok);

  // The reader: a note gets its link only; an RPS reads nothing.
  TNFSe N;
  std::string Lido;
  TTipoXmlNFSe Tipo;
  ASSERT_TRUE(Provedor().LeXmlNota("<NOTA><numero>5</numero></NOTA>", N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  // The number in the XML is 5, yet the note's field stays empty: recognising the document as an
  // NFSe does not fill the note from it.
  EXPECT_EQ(N.Numero, "");
  ASSERT_TRUE(Provedor().LeXmlNota(Rps(N), N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
}

TEST_F(ProvedorCTAConsult, EmissaoECancelamento) {
  // Without saving there would be no written files for the token search further down to examine.
  C->Configuracoes().Geral().Salvar = true;
  PreencheNotaCTAConsult(C->NotasFiscais().AdicionaNota().NFSe);
  Resposta("GerarNFSe", "<retornoNfseLote><protocolo>P1</protocolo><codigoStatus>100"
                        "</codigoStatus><numeroNota>77</numeroNota><linkPdfNota>https://n.br/77"
                        "</linkPdfNota><chaveSeguranca>K77</chaveSeguranca></retornoNfseLote>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& Emite = C->WebService().Emite;
  ASSERT_TRUE(Emite.Sucesso) << (Emite.Erros.Count() ? Emite.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(Emite.Protocolo, "P1");
  EXPECT_EQ(Emite.Situacao, "100");
  EXPECT_EQ(Emite.NumeroNota, "77");
  EXPECT_EQ(Emite.Link, "https://n.br/77");
  EXPECT_EQ(Emite.CodigoVerificacao, "K77");
  EXPECT_EQ(Recebidas().back().Caminho, Caminho("GerarNFSe"));
  EXPECT_EQ(Recebidas().back().SoapAction, "");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo, "xmlns:wsn=\"http://ctaconsultws.teste/\""));
  auto [Cabecalho, Pedido] = Argumentos();
  // Ambiente 2 corresponds to homologation, the environment loaded by the fixture; the
  // cancellation below expects 1 after the switch to production.
  EXPECT_EQ(Cabecalho, std::string("<cabecalhoNfseLote xmlns=\"") + Esquema +
                           "\"><versao>1.00</versao><ambiente>2</ambiente></cabecalhoNfseLote>");
  // The expected body comes from a second note filled the same way, so this test covers how the
  // request wraps the note and leaves the note's own content to the fixture comparison.
  TNFSe Escrita;
  PreencheNotaCTAConsult(Escrita);
  std::string Nota = Rps(Escrita);
  // Drops the first 6 and the last 7 characters (6 + 7 = 13), the outer element that the request
  // does not carry. A text of 100 characters keeps 87, from position 6 to 92.
  Nota = Nota.substr(6, Nota.size() - 13);
  EXPECT_EQ(Pedido, std::string("<nfseLote xmlns=\"") + Esquema +
                        "\"><codigoMunicipio>7535</codigoMunicipio><dtEmissao>2024-05-02T10:11:12"
                        "</dtEmissao><notaIntermediada>2</notaIntermediada><autenticacao><token>"
                        "t&lt;&amp;&gt;&#39;</token></autenticacao>" +
                        Nota + "</nfseLote>");
  // The token escaped once in the request (its apostrophe too, as every
  // value), once more in the envelope.
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  "&lt;token&gt;t&amp;lt;&amp;amp;&amp;gt;&amp;#39;&lt;/token&gt;"));

  // Production without reloading the municipality.
  C->Configuracoes().WebServices().Ambiente = taProducao;
  Resposta("CancelarNFSe", "<retornoCancelamentoNfseLote><protocolo>P2</protocolo><codigoStatus>"
                           "200</codigoStatus></retornoCancelamentoNfseLote>");
  // The date differs from the fixed clock, so the expected dtEmissao of 2024-04-30T09:08:07 proves
  // that a cancellation sends the note's issue date and not the current moment.
  Cancelar("77", "K77", EncodeDate(2024, 4, 30) + EncodeTime(9, 8, 7, 0));
  const TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  EXPECT_TRUE(Cancela.Sucesso);
  EXPECT_EQ(Cancela.Protocolo, "P2");
  EXPECT_EQ(Cancela.Situacao, "200");
  std::tie(Cabecalho, Pedido) = Argumentos();
  EXPECT_EQ(Cabecalho, std::string("<cabecalhoCancelamentoNfseLote xmlns=\"") + Esquema +
                           "\"><versao>1.00</versao><ambiente>1</ambiente>"
                           "</cabecalhoCancelamentoNfseLote>");
  EXPECT_EQ(Pedido, std::string("<cancelamentoNfseLote xmlns=\"") + Esquema +
                        "\"><codigoMunicipio>7535</codigoMunicipio><dtEmissao>2024-04-30T09:08:07"
                        "</dtEmissao><autenticacao><token>t&lt;&amp;&gt;&#39;</token></autenticacao>"
                        "<numeroNota>77</numeroNota><chaveSeguranca>K77</chaveSeguranca>"
                        "</cancelamentoNfseLote>");

  // The token reaches no saved file nor the log.
  for (const std::string& Texto : Gravados()) {
    // Both searches, for the token escaped once and escaped twice, stop before the apostrophe, so
    // they match however that last character is written.
    EXPECT_FALSE(Tem(Texto, "t&lt;&amp;&gt;")) << Texto;
    EXPECT_FALSE(Tem(Texto, "t&amp;lt;&amp;amp;&amp;gt;")) << Texto;
  }
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Token)) << Linha;

  // The checks of the cancellation.
  const size_t Antes = Recebidas().size();
  Cancelar("77", "K77", 0);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X122");
  // With everything missing there is a single error, X108 for the number. Together with the next
  // call this fixes the order of the checks: number, then key (X118), then date (X122), stopping
  // at the first failure.
  Cancelar("", "", 0);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X108");
  Cancelar("77", "", 0);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X118");
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(ProvedorCTAConsult, RespostasLidas) {
  // Clears the list first so that each issue sends one note. The pointer returned is to the
  // component's shared response, so a second issue overwrites what the first one left.
  const auto Emite = [&] {
    C->NotasFiscais().Clear();
    PreencheNotaCTAConsult(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return &C->WebService().Emite;
  };
  // Both replies are queued before any issue: the first call gets the two errors, the second the
  // bare protocol.
  Resposta("GerarNFSe", "<retornoNfseLote><erro><codigo>E1</codigo><descricao>D1</descricao>"
                        "</erro><erro><codigo>E2</codigo><descricao>D2</descricao></erro>"
                        "</retornoNfseLote>");
  Resposta("GerarNFSe", "<retornoNfseLote><protocolo>P3</protocolo></retornoNfseLote>");
  const TNFSeEmiteResponse* R = Emite();
  EXPECT_FALSE(R->Sucesso);
  ASSERT_EQ(R->Erros.Count(), 2u);
  // Looks at the second error, which shows that reading does not stop at the first erro element.
  EXPECT_EQ(R->Erros.PegaItem(1).Codigo, "E2");
  EXPECT_EQ(R->Erros.PegaItem(1).Descricao, "D2");
  R = Emite();
  EXPECT_TRUE(R->Sucesso);
  // A protocol without a note number still counts as success, so a caller cannot assume NumeroNota
  // is filled.
  EXPECT_EQ(R->NumeroNota, "");
}

TEST_F(ProvedorCTAConsult, EnderecoSemHttpsRecusado) {
  // Homologacao is the set of addresses in use under this fixture. The plain http address points
  // at the running fake service, so a request that did go out would appear in Recebidas.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Homologacao.Endereco(TOperacaoNFSe::opCancelarNFSe) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("CancelarNFSe");
  // The refusal may or may not surface as an exception; either way the test rests on the failed
  // response and on nothing having been received.
  try {
    Cancelar("77", "K77", EncodeDate(2024, 4, 30));
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(C->WebService().CancelaNFSe.Sucesso);
  EXPECT_TRUE(Recebidas().empty());
}

TEST(RegistroCTAConsult, PerfilPassaNaConferencia) {
  // Declared before the component that receives its address, so it is destroyed after it. It holds
  // this provider alone, and the check returns its findings as texts: an empty list means the
  // profile passed.
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proCTAConsult,
                    FabricaDe<TVEZuNFSeProviderCTAConsult>(&PerfilCTAConsult()));
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteCTAConsult
}  // namespace
