/*
 * Runs the GeisWeb provider from the written RPS to the parsed reply, with a fake server in place
 * of the service. The fixture sets up a municipality with a city alias, queues replies wrapped in
 * a SOAP envelope and unwraps the message from a recorded request. Messages travel as escaped text
 * inside the envelope, so the tests parse twice: first the envelope, then the text it carried.
 * Replies must be queued before the operation that consumes them, and the component's note list
 * carries over between operations in the same test.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/GeisWeb/GeisWeb.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteGeisWeb {

// The production action up to the operation: the path holds the alias cidadex, and a test adds "#"
// and the operation's name. Homologation has homologacao/modelo in that place.
constexpr const char* Urn = "urn:www.geisweb.teste/producao/cidadex/webservice/GeisWebServiceImpl.php";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// The service's answer: the reply as the string result of the operation.
std::string Envelope(const std::string& Op, const std::string& Resposta) {
  // For CancelaNfse the reply sits in CancelaNfseResponse, then CancelaNfseResposta. Escaping
  // makes it the text of that element rather than its children, so the provider has to parse it a
  // second time.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
         "Response><" + Op + "Resposta>" + Escapa(Resposta) + "</" + Op + "Resposta></" + Op +
         "Response></s:Body></s:Envelope>";
}

void PreencheNotaGeisWeb(TNFSe& N) {
  N.IdentificacaoRps.Numero = "15";
  // The time of day does not survive a write and a read: LeituraDosDocumentos gets back 15/03/2024
  // alone.
  N.DataEmissao = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0);
  TValores& V = N.Servico.Valores;
  V.ValorServicos = 100;
  V.BaseCalculo = 100;
  V.Aliquota = 2;
  V.ValorPis = 0.65;
  V.ValorCofins = 3;
  V.ValorCsll = 1;
  V.ValorIr = 1.5;
  N.Servico.ItemListaServico = "01.07";
  N.Servico.Discriminacao = "Servico prestado";
  N.Servico.MunicipioPrestacaoServico = "Curitiba";
  N.Servico.CodigoMunicipio = "4106902";
  N.Servico.UFPrestacao = "PR";
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "11222333000181";
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retSimplesNacional;
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.CpfCnpj = "98765432000198";
  T.RazaoSocial = "Cliente Ltda";
  T.Endereco.Endereco = "Av Sete";
  T.Endereco.Numero = "7";
  T.Endereco.Bairro = "Batel";
  T.Endereco.CodigoMunicipio = "4106902";
  T.Endereco.UF = "PR";
  T.Endereco.CEP = "80420000";
}

class ProvedorGeisWeb : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    // This value appears as the host in the SOAP actions the tests expect.
    ValoresPapeis["EnderecoWeb"] = "www.geisweb.teste/";
    Cidade();
  }
  // May be called again within a test to change environment, as EnvelopesDasOperacoes does to
  // reach homologation. The alias is given in both cases.
  void Cidade(bool Homologacao = false) {
    Municipio("GeisWeb", "1.00", Homologacao, true, "AliasCidade:cidadex");
  }
  // Servico is the last part of the address and Op the element name inside the envelope, and the
  // two differ: RecepcionarSincrono carries EnviaLoteRps. The path starts with the configured city
  // code, so the city must be set first. RespostasLidas relies on two replies for one path being
  // given in order, and ConsultaPorNumero on a single reply answering three requests.
  void Resposta(const char* Servico, const std::string& Op, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Envelope(Op, Corpo);
    R.MimeType = "text/xml; charset=utf-8";
    Falso->Responde("POST",
                    "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" +
                        Servico,
                    "", R);
  }
  // A failed read is recorded but does not stop the test, so the note is returned in either case.
  // Tipo is filled only for callers that pass it.
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Lida;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Lida));
    if (Tipo) *Tipo = Lida;
    return N;
  }
  // The message a request carried as the text of its operation's parameter.
  static std::string MensagemEnviada(const std::string& Corpo, const std::string& Op) {
    // The operation element holds a parameter of the same name, hence the two steps by Op. Texto()
    // gives the message with its entities resolved, so it can be compared or parsed as XML.
    const TArvoreXml Doc = TArvoreXml::Le(Corpo);
    const TElementoXml Corpo1 = Doc.Raiz().FilhoLocal("Body");
    return Corpo1.FilhoLocal(Op).FilhoLocal(Op).Texto();
  }
};

TEST_F(ProvedorGeisWeb, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaGeisWeb(N);
  EXPECT_EQ(Rps(N), LeFixture("GeisWeb/rps.xml"));

  // The dots are dropped, so 01.07.01 becomes 010701. That is longer than the field allows, yet it
  // is written whole and the excess is told only through Alertas.
  N.Servico.ItemListaServico = "01.07.01";
  std::string Xml, Alertas;
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_NE(Xml.find("<CodigoServico>010701</CodigoServico>"), std::string::npos) << Xml;
  EXPECT_NE(Alertas.find("CodigoServico"), std::string::npos) << Alertas;
  EXPECT_NE(Alertas.find("Tamanho maior que o máximo permitido"), std::string::npos) << Alertas;
}

TEST_F(ProvedorGeisWeb, LeituraDosDocumentos) {
  // Lancamento is the one value the two readings vary: "C" must give a cancelled note and "N" a
  // normal one, with all else equal.
  const auto Nfse = [](const std::string& Lancamento, const std::string& Extra = "") {
    return "<Nfse><IdentificacaoNfse><NumeroNfse>77</NumeroNfse><CodigoVerificacao>CV</"
           "CodigoVerificacao><NumeroRps>15</NumeroRps></IdentificacaoNfse>"
           "<DataLancamento>16/03/2024</DataLancamento><Regime>4</Regime>"
           "<Servico><Valores><ValorServicos>100.00</ValorServicos><IssRetido>2.00</IssRetido>"
           "</Valores><CodigoServico>0107</CodigoServico><TipoLancamento>" +
           Lancamento + "</TipoLancamento><Discriminacao>a;b</Discriminacao></Servico>"
           "<TomadorServico><Endereco><Cidade>São Paulo 3550308</Cidade></Endereco>"
           "</TomadorServico><OutrosImpostos><Inss>11.00</Inss><Pis>1.00</Pis></OutrosImpostos>"
           "<LinkConsulta>https://g.br/?a=1&amp;b=2</LinkConsulta>" +
           Extra + "</Nfse>";
  };
  TTipoXmlNFSe Tipo;
  const TNFSe Cancelada = Le(Nfse("C"), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(Cancelada.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(Cancelada.Numero, "77");
  EXPECT_EQ(Cancelada.CodigoVerificacao, "CV");
  EXPECT_EQ(Cancelada.IdentificacaoRps.Numero, "15");
  EXPECT_EQ(Cancelada.dhRecebimento, EncodeDate(2024, 3, 16));
  EXPECT_EQ(Cancelada.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retImune);
  // A semicolon in the text stands for a line break and is read as CR LF.
  EXPECT_EQ(Cancelada.Servico.Discriminacao, "a\r\nb");
  EXPECT_EQ(Cancelada.Servico.CodigoTributacaoMunicipio, "0107");
  // Only the number at the end of "São Paulo 3550308" is kept; the city's name is dropped.
  EXPECT_EQ(Cancelada.Tomador.Endereco.xMunicipio, "3550308");
  EXPECT_EQ(Cancelada.Link, "https://g.br/?a=1&b=2");
  const TValores& V = Cancelada.Servico.Valores;
  EXPECT_DOUBLE_EQ(V.ValorInss, 11);
  // The net value fits 100 less the 2 of IssRetido and the 11 of Inss; the Pis of 1 does not enter
  // it. The federal retentions below are 11 + 1 = 12, without the ISS.
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 87);
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 12);
  EXPECT_EQ(Le(Nfse("N")).SituacaoNfse, TStatusNFSe::snNormal);

  // "Nfse" in any text makes the reading an NFS-e's.
  Le("<Rps><Servico><Discriminacao>ver Nfse 1</Discriminacao></Servico></Rps>", &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  TNFSe Escrita;
  PreencheNotaGeisWeb(Escrita);
  // The round trip through the writer shows the other side of the rule: this text has no "Nfse" in
  // it, so it is read as an RPS.
  const TNFSe Lida = Le(Rps(Escrita), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Lida.IdentificacaoRps.Numero, "15");
  EXPECT_EQ(Lida.DataEmissao, EncodeDate(2024, 3, 15));
  // The field holds a name despite its own: the RPS carries MunicipioPrestacaoServico, "Curitiba",
  // and the reader stores it here. The numeric code 4106902 ends up in OrgaoGerador instead.
  EXPECT_EQ(Lida.Servico.CodigoMunicipio, "Curitiba");
  EXPECT_EQ(Lida.OrgaoGerador.CodigoMunicipio, "4106902");
  EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorIr, 1.5);
}

TEST_F(ProvedorGeisWeb, EnvelopesDasOperacoes) {
  // The third argument is the pattern of the result element, with {Op} replaced by the operation's
  // name: CancelaNfse gives CancelaNfseResposta. Each row ties an operation to its request element
  // and its reply element.
  ConfereEnvelopes("GeisWeb", "1.00", "{Op}Resposta",
                   {{TOperacaoNFSe::opRecepcionarSincrono, "EnviaLoteRps", "EnviaLoteRpsResposta"},
                    {TOperacaoNFSe::opConsultarLote, "ConsultaLoteRps", "ConsultaLoteRpsResposta"},
                    {TOperacaoNFSe::opConsultarNFSe, "ConsultaNfse", "ConsultaNfseResposta"},
                    {TOperacaoNFSe::opCancelarNFSe, "CancelaNfse", "CancelaNfseResposta"}},
                   "AliasCidade:cidadex");

  // Homologation ignores the alias.
  Cidade(true);
  Responde([](TOperacaoNFSe) { return Envelope("CancelaNfse", "<CancelaNfseResposta/>"); });
  // Calls the web service directly with a dummy message, since only the action built for the
  // request matters here.
  const auto W = ServicoWeb(TOperacaoNFSe::opCancelarNFSe);
  Chama(*W, TOperacaoNFSe::opCancelarNFSe, "", "<m/>");
  EXPECT_EQ(Recebidas().back().SoapAction,
            "urn:www.geisweb.teste/homologacao/modelo/webservice/GeisWebServiceImpl.php"
            "#CancelaNfse");
}

TEST_F(ProvedorGeisWeb, LoteAssinadoEnviadoELido) {
  // Must be on before the emission, since the signatures are checked at the end on the files it
  // saves.
  C->Configuracoes().Geral().Salvar = true;
  for (const char* Numero : {"15", "16"}) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaGeisWeb(N);
    N.IdentificacaoRps.Numero = Numero;
    // These characters are escaped once in the RPS and again when the message becomes text of the
    // envelope, so "&" travels as "&amp;amp;". Reading the second RPS back below shows that both
    // layers come off cleanly.
    N.Servico.Discriminacao = "P & Q <R>";
  }
  // The reply brings a note for RPS 15 alone. It therefore belongs to the first note in the list,
  // which is the one checked for number 70.
  Resposta("RecepcionarSincrono", "EnviaLoteRps",
           "<EnviaLoteRpsResposta><NumeroLote>9</NumeroLote><Nfse><IdentificacaoNfse>"
           "<NumeroNfse>70</NumeroNfse><CodigoVerificacao>CV70</CodigoVerificacao><NumeroRps>15"
           "</NumeroRps></IdentificacaoNfse><DataLancamento>16/03/2024</DataLancamento>"
           "<LinkConsulta>https://g.br/?n=70&amp;c=1</LinkConsulta></Nfse>"
           "</EnviaLoteRpsResposta>");
  C->Emite("9", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.NumeroNota, "70");
  EXPECT_EQ(R.CodigoVerificacao, "CV70");
  // The link is escaped within the reply, so the "&amp;" must come back as a plain "&".
  EXPECT_EQ(R.Link, "https://g.br/?n=70&c=1");
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 16));
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "70");

  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, std::string(Urn) + "#EnviaLoteRps");
  const std::string Mensagem = MensagemEnviada(Pedido.Corpo, "EnviaLoteRps");
  // The message is a document of its own, and its root repeats the operation's name.
  const TArvoreXml Lote = TArvoreXml::Le(Mensagem);
  EXPECT_EQ(Lote.Raiz().Nome(), "EnviaLoteRps");
  EXPECT_EQ(Lote.Raiz().FilhoLocal("CnpjCpf").Texto(), "11222333000181");
  EXPECT_EQ(Lote.Raiz().FilhoLocal("NumeroLote").Texto(), "9");
  const std::vector<TElementoXml> Rps = Lote.Raiz().Filhos("Rps");
  // Fatal, because the lines below index both elements.
  ASSERT_EQ(Rps.size(), 2u);
  // The namespace is declared on the Rps itself, not only on the root of the batch.
  EXPECT_NE(Rps[0].XmlExterno().find("<Rps xmlns=\"http://namespace.teste/\">"), std::string::npos)
      << Rps[0].XmlExterno();
  EXPECT_EQ(Le(Rps[1].XmlExterno()).Servico.Discriminacao, "P & Q <R>");

  // Each RPS file saved carries a signature of its own that verifies.
  size_t Verificados = 0;
  // Searches the whole tree under the test folder, so the check does not depend on which subfolder
  // the files are saved in.
  for (const auto& Item : std::filesystem::recursive_directory_iterator(FPasta)) {
    const std::string Nome = Item.path().filename().string();
    if (!Item.is_regular_file() || !Nome.ends_with("-rps.xml")) continue;
    std::string Saida;
    // Needs xmlsec1 installed at this path. Exit code 0 means that the signature verified with a
    // certificate that chains to the test CA; the tool's output is kept for the failure text.
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                               CertificadosTeste().CA().string(), Item.path().string()},
                              &Saida),
              0)
        << Saida;
    ++Verificados;
  }
  // Without this count the test would pass with no file found, since the loop would check nothing.
  EXPECT_EQ(Verificados, 2u);
}

TEST_F(ProvedorGeisWeb, ConsultaPorNumero) {
  // Equal ends ask for a single note: 15 to 15 fills NumeroNfse. Different ends, 15 to 20, fill
  // NumeroInicial and NumeroFinal and leave NumeroNfse empty. In the last case, with dates and no
  // final number, no selection element is written at all.
  const struct {
    const char *Inicio, *Fim;
    bool ComDatas;
    std::string Selecao;
  } Casos[] = {
      {"15", "15", false,
       "<NumeroNfse>15</NumeroNfse><DtInicial></DtInicial><DtFinal></DtFinal><NumeroInicial>"
       "</NumeroInicial><NumeroFinal></NumeroFinal>"},
      {"15", "20", false,
       "<NumeroNfse></NumeroNfse><DtInicial></DtInicial><DtFinal></DtFinal><NumeroInicial>15"
       "</NumeroInicial><NumeroFinal>20</NumeroFinal>"},
      {"15", "", true, ""},
  };
  Resposta("ConsultarNFSe", "ConsultaNfse", "<ConsultaNfseResposta/>");
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Fim);
    R.InfConsultaNFSe().NumeroIniNFSe = Caso.Inicio;
    R.InfConsultaNFSe().NumeroFinNFSe = Caso.Fim;
    // The response object is shared by the passes and nothing here clears the dates, so the case
    // that sets them has to stay last.
    if (Caso.ComDatas) {
      R.InfConsultaNFSe().DataInicial = EncodeDate(2024, 3, 1);
      R.InfConsultaNFSe().DataFinal = EncodeDate(2024, 3, 31);
    }
    R.InfConsultaNFSe().Pagina = 2;
    Provedor().ConsultaNFSe();
    EXPECT_EQ(MensagemEnviada(Recebidas().back().Corpo, "ConsultaNfse"),
              "<ConsultaNfse xmlns=\"http://namespace.teste/\"><CnpjCpf>11222333000181</CnpjCpf>"
              "<Consulta><CnpjCpfPrestador>11222333000181</CnpjCpfPrestador>" +
                  Caso.Selecao + "<Pagina>2</Pagina></Consulta></ConsultaNfse>");
    // The empty reply yields X203 on each pass. A count of exactly one also shows that errors of
    // earlier queries do not pile up.
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
  }

  // From here on the queries lack a required number: X108 for the note's, X111 for the batch's.
  // The count taken now proves at the end that neither was sent.
  const size_t Enviados = Recebidas().size();
  R.InfConsultaNFSe().NumeroIniNFSe.clear();
  Provedor().ConsultaNFSe();
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X108");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote.clear();
  Provedor().ConsultaLoteRps();
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X111");
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(ProvedorGeisWeb, RespostasLidas) {
  // Two replies for one path: the first pass of the loop gets the one with messages, the second
  // gets the empty one.
  Resposta("RecepcionarSincrono", "EnviaLoteRps",
           "<EnviaLoteRpsResposta><Msg><Erro>E1</Erro><Status>Sucesso</Status></Msg><Msg><Erro>"
           "E2</Erro><Status>Falha</Status></Msg><Nfse/></EnviaLoteRpsResposta>");
  Resposta("RecepcionarSincrono", "EnviaLoteRps", "<EnviaLoteRpsResposta/>");
  for (int Vez = 0; Vez < 2; ++Vez) {
    C->NotasFiscais().Clear();
    PreencheNotaGeisWeb(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_FALSE(R.Sucesso);
    if (Vez == 0) {
      ASSERT_EQ(R.Erros.Count(), 2u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E1");
      // Status is stored as the error's description, whatever it says. A Msg whose status reads
      // "Sucesso" still counts as an error, and the emission fails.
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Sucesso");
      EXPECT_EQ(R.Erros.PegaItem(1).Codigo, "E2");
    } else {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
    }
  }

  // The list still holds RPS 15 from the loop above. The first item has an empty NumeroRps beside
  // its note number but 15 in IdentificacaoRps, so note 80 goes to the entry already there. RPS 99
  // matches none, so note 81 is added and the list grows to two.
  Resposta("ConsultarLote", "ConsultaLoteRps",
           "<ConsultaLoteRpsResposta><Rps><IdentificacaoNfse><NumeroNfse>80</NumeroNfse>"
           "<NumeroRps></NumeroRps></IdentificacaoNfse><IdentificacaoRps><NumeroRps>15</NumeroRps>"
           "</IdentificacaoRps></Rps><Rps><IdentificacaoNfse><NumeroNfse>81</NumeroNfse>"
           "<NumeroRps>99</NumeroRps></IdentificacaoNfse></Rps></ConsultaLoteRpsResposta>");
  Resposta("ConsultarLote", "ConsultaLoteRps", "<ConsultaLoteRpsResposta/>");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso);
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "80");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "81");
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  // An empty answer to the batch query has its own code, X208, where the emission and the note
  // query give X203.
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X208");

  Resposta("CancelarNFSe", "CancelaNfse", "<CancelaNfseResposta><NumeroLote>3</NumeroLote>"
                                           "</CancelaNfseResposta>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "80";
  Provedor().CancelaNFSe();
  EXPECT_EQ(MensagemEnviada(Recebidas().back().Corpo, "CancelaNfse"),
            "<CancelaNfse xmlns=\"http://namespace.teste/\"><CnpjCpf>11222333000181</CnpjCpf>"
            "<Cancela><CnpjCpfPrestador>11222333000181</CnpjCpfPrestador><NumeroNfse>80"
            "</NumeroNfse></Cancela></CancelaNfse>");
  // The batch number is read even though the cancellation fails: a reply with nothing but that
  // number does not confirm anything.
  EXPECT_EQ(Cancela.NumeroLote, "3");
  EXPECT_FALSE(Cancela.Sucesso);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X203");
}

TEST_F(ProvedorGeisWeb, TabelaDeRegimes) {
  using R = TnfseRegimeEspecialTributacao;
  // Each row is checked three ways: value to code, value to description, and code back to value.
  const struct {
    R Valor;
    const char *Codigo, *Descricao;
  } Linhas[] = {{R::retSimplesNacional, "1", "1 - Simples Nacional"},
                {R::retMicroempresarioIndividual, "2", "2 - Microempresário Individual (MEI)"},
                {R::retImune, "4", "4 - Imune"},
                {R::retOutros, "6", "6 - Outros/Sem Vinculo"}};
  IVEZuNFSeXProvider& P = Provedor();
  for (const auto& L : Linhas) {
    EXPECT_EQ(P.CodificaRegimeEspecialTributacao(L.Valor), L.Codigo);
    EXPECT_EQ(P.DescreveRegimeEspecialTributacao(L.Valor), L.Descricao);
    // Starts false so that only the decoder can make it true; the unknown code below starts from
    // true for the same reason.
    bool Ok = false;
    EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, L.Codigo), L.Valor);
    EXPECT_TRUE(Ok);
  }
  // A regime outside the table has no code and gives an empty string.
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(R::retEstimativa), "");
  bool Ok = true;
  // An unknown code still returns a usable value, retSimplesNacional, so a caller must look at Ok
  // to tell it from a real "1".
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "9"), R::retSimplesNacional);
  EXPECT_FALSE(Ok);
}

TEST(RegistroGeisWeb, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proGeisWeb,
                    FabricaDe<TVEZuNFSeProviderGeisWeb>(&PerfilGeisWeb()));
  // Holds the address of Registro, which is declared first so that it is destroyed later.
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteGeisWeb
}  // namespace
