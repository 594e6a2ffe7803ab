/*
 * Tests the Conam provider in both directions: what it writes and sends, and what it makes of the
 * replies. PreencheNotaConam fills a note that the writer turns into an RPS, which is compared
 * with a reference file, checked in fragments or read back. For the operations, a test first sets
 * the canned answer with Respostas, then fills the response object held by C->WebService(), calls
 * the provider, and looks at both the request in Recebidas() and the same response object. That
 * object is input and output at once, so a test refills what it needs before the next call. The
 * checks of missing data also prove that nothing reached the service.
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
#include "nfse/providers/Conam/Conam.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteConam {

// The tests search for this text in the request sent, the saved files and the log, so it must be a
// word that cannot turn up there by chance.
constexpr const char* Senha = "s3gr3d0";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe("Conam/" + Nome); }

// The service's answer: the reply inside the operation's response.
std::string Envelope(const std::string& Op, const std::string& Retorno) {
  // The element names carry a dot, as in ws_nfe.PROCESSARPSResponse, and the default namespace
  // passes down to Retorno. Retorno is pasted in as it stands, so it must already be well-formed
  // XML, and a document that travels as text must be escaped by the caller.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ws_nfe." +
         Op + "Response xmlns=\"NFe\">" + Retorno + "</ws_nfe." + Op +
         "Response></s:Body></s:Envelope>";
}

// Neither argument is escaped here. A caller that puts the message straight into an envelope
// writes "A &amp; B" itself, while the link replies escape the whole document afterwards.
std::string Mensagem(const std::string& Id, const std::string& Texto) {
  return "<Message><Id>" + Id + "</Id><Description>" + Texto + "</Description></Message>";
}

// Lays the Conam data over the common bench note. It appends one e-mail to the list, so it is
// meant for a fresh note; the semicolon in Discriminacao stands for a line break and comes back
// from the reader as CR LF.
void PreencheNotaConam(TNFSe& N) {
  PreencheNotaBancada(N);
  N.DataEmissaoRps = EncodeDate(2024, 3, 15);
  N.Servico.Discriminacao = "Manutencao;Suporte";
  TValores& V = N.Servico.Valores;
  // The amounts agree with one another: 2.5% of 100 is 2.5 of ISS, 0.65% is 0.65 of PIS and 1.5%
  // is 1.5 of IR. The round trip relies on this when it expects 2.15 of federal withholdings.
  V.BaseCalculo = 100;
  V.Aliquota = 2.5;
  V.ValorIss = 2.5;
  V.AliquotaPis = V.ValorPis = 0.65;
  V.AliquotaIr = V.ValorIr = 1.5;
  TDadosTomador& T = N.Tomador;
  T.Endereco.TipoLogradouro = "Rua";
  T.Endereco.Endereco = "das Flores";
  T.Endereco.Complemento = "Sala 1";
  T.Endereco.xMunicipio = "Sao Paulo";
  // The state differs from the provider's SP, and the city from Campinas, so that a writer taking
  // the wrong address for the taker shows up in the variants.
  T.Endereco.UF = "RJ";
  T.Contato.Telefone = "(11) 3456-7890";
  T.Contato.Email = "c@x.com";
  T.IdentificacaoTomador.InscricaoMunicipal = "998877";
  TEndereco& P = N.Prestador.Endereco;
  P.TipoLogradouro = "Av";
  P.Endereco = "Brasil";
  P.Numero = "200";
  P.Bairro = "Vila Nova";
  P.xMunicipio = "Campinas";
  P.UF = "SP";
  P.CEP = "13010-000";
  // With the service placed at the provider, the writer emits the LocPre elements from the
  // provider's address. With llpTomador it leaves all of them out.
  N.LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpPrestador;
  N.email().AdicionaItem().emailCC = "d@x.com";
}

// A link query that passes every check.
void PreencheLink(TInfConsultaLinkNFSe& Info) {
  // The request carries the month and the year as separate elements, 3 and 2024; the day is not
  // sent. A zero date is refused with X131.
  Info.Competencia = EncodeDate(2024, 3, 1);
  Info.NumeroNFSe = "501";
  Info.SerieNFSe = "E";
  Info.NumeroRps = 123;
  Info.SerieRps = "A";
}

// A cancellation that passes every check.
void PreencheCancelamento(TInfCancelamento& Info, double Valor, const std::string& Motivo) {
  Info.NumeroNFSe = "501";
  Info.SerieNFSe = "E";
  Info.NumeroRps = 123;
  Info.SerieRps = "A";
  // The value must not be zero, which the provider refuses with X113. It is sent with a point and
  // two decimals, 1234.5 as 1234.50.
  Info.ValorNFSe = Valor;
  Info.MotivoCancelamento = Motivo;
}

// A returned note: Reg20 around a Reg20Item of these children.
std::string NotaRetornada(const std::string& Filhos) {
  return "<Reg20><Reg20Item>" + Filhos + "</Reg20Item></Reg20>";
}

// Adds the Conam login and municipality to the common bench. Google Test builds a new fixture for
// each test, so one that clears WSUser or WSSenha does not disturb the next.
class ProvedorConam : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = Senha;
    Municipio("Conam", "1.00");
  }
  // The answer ignores which operation was asked for, yet its response element carries the name in
  // Op. A test that moves on to another operation therefore has to call this again first.
  void Respostas(const std::string& Op, const std::string& Retorno) {
    Responde([&](TOperacaoNFSe) { return Envelope(Op, Retorno); });
  }
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    return LeNotaTeste(Provedor(), Texto, Tipo);
  }
  std::string Alertas(TNFSe& N) { return AlertasRps(Provedor(), N); }
  std::vector<std::string> Gravados() const { return TextosGravados(FPasta); }
  // Two notes of 28/05/2024 and 02/06/2024, the first under the Simples Nacional.
  void DuasNotas() {
    // Emptying the list lets a test call this in a loop, or after other calls, and still hold
    // exactly two notes.
    C->NotasFiscais().Clear();
    TNFSe& A = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaConam(A);
    A.DataEmissao = EncodeDate(2024, 5, 28) + EncodeTime(9, 0, 0, 0);
    A.OptanteSimplesNacional = TnfseSimNao::snSim;
    A.DataOptanteSimplesNacional = EncodeDate(2020, 2, 1);
    TNFSe& B = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaConam(B);
    // The batch query finds the loaded note by its RPS number, so the two notes need different
    // ones: 123 from the bench and 124 here.
    B.IdentificacaoRps.Numero = "124";
    B.DataEmissao = EncodeDate(2024, 6, 2);
    // The first note keeps the bench value of 100, so the two add up to 1234.5, which neither note
    // holds alone.
    B.Servico.Valores.ValorServicos = 1134.5;
    // The fixed ISS yields no TipoTrib at all. When a test expects one in the batch, it can only
    // have come from the first note.
    B.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiISSFixo;
  }
};

// The whole text is compared, so a change to the writer's element order, spacing or number format
// must be made in rps.xml as well. The variants in the next test look at fragments only.
TEST_F(ProvedorConam, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaConam(N);
  EXPECT_EQ(Rps(N), LeFixture("rps.xml"));
}

TEST_F(ProvedorConam, VariantesDoEscritor) {
  // The fifth to last names are complete tags, but "<ComplEndLocPre" is left open so that it also
  // matches an empty element written as a single tag. The "<Email2" and "<Email3" fragments below
  // are open for the same reason.
  const std::vector<std::string> LocalPrestacao = {
      "<TipoLogLocPre>", "<LogLocPre>",    "<NumEndLocPre>",  "<ComplEndLocPre",
      "<BairroLocPre>",  "<MunLocPre>",    "<SiglaUFLocpre>", "<CepLocPre>"};
  // A case changes one aspect of the full note, then names fragments the RPS must hold, fragments
  // it must not hold, and texts expected among the alerts. An empty Alertas list asserts nothing:
  // it does not prove that the writer raised no alert.
  const struct {
    const char* Nome;
    // The taker's document also accepts two words. " CONSUMIDOR " is trimmed and recognised: the
    // city and state become the provider's, the CEP turns to zeros, and telephone and registration
    // go out empty. "EXTERIOR" gives city EXTERIOR and state EX but keeps the telephone. The match
    // is case-sensitive: "consumidor" counts as a document without digits, so CpfCnpTom is empty
    // and raises an alert while the taker's own address stays.
    std::function<void(TNFSe&)> Ajusta;
    // The fragments also pin smaller conversions: "(11) 3456-7890" goes out as 34567890, without
    // the area code, while the short "3456" goes out whole; an empty series becomes 001; and the
    // semicolon of "x;y" becomes two backslashes, written as four in the C++ literal.
    std::vector<std::string> Contem, NaoContem, Alertas;
  } Casos[] = {
      {"consumidor",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = " CONSUMIDOR "; },
       {"<CpfCnpTom>CONSUMIDOR</CpfCnpTom>", "<MunTom>CAMPINAS</MunTom><SiglaUFTom>SP</SiglaUFTom>"
        "<CepTom>00000000</CepTom><Telefone/><InscricaoMunicipal/>"},
       {},
       {"Telefone", "InscricaoMunicipal", "Nenhum valor informado"}},
      {"consumidor em minusculas",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "consumidor"; },
       {"<CpfCnpTom/>", "<MunTom>SAO PAULO</MunTom><SiglaUFTom>RJ</SiglaUFTom><CepTom>01001000"
        "</CepTom><Telefone>34567890</Telefone><InscricaoMunicipal>998877</InscricaoMunicipal>"},
       {},
       {"CpfCnpTom"}},
      {"exterior",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "EXTERIOR"; },
       {"<MunTom>EXTERIOR</MunTom><SiglaUFTom>EX</SiglaUFTom><CepTom>00000000</CepTom>"
        "<Telefone>34567890</Telefone><InscricaoMunicipal/>"},
       {},
       {}},
      {"cidade com apostrofo",
       [](TNFSe& N) { N.Tomador.Endereco.xMunicipio = "D'Oeste"; },
       {"<MunTom>D OESTE</MunTom>"},
       {},
       {}},
      {"telefone curto", [](TNFSe& N) { N.Tomador.Contato.Telefone = "3456"; },
       {"<Telefone>3456</Telefone>"}, {}, {}},
      {"sem serie", [](TNFSe& N) { N.IdentificacaoRps.Serie.clear(); },
       {"<SerRps>001</SerRps>"}, {}, {}},
      {"justificativa em linhas",
       [](TNFSe& N) { N.Servico.Valores.JustificativaDeducao = "x;y"; },
       {"<DiscrDed>x\\\\y</DiscrDed>"},
       {},
       {}},
      {"local no tomador",
       [](TNFSe& N) {
         // Without the LocPre block, InscricaoMunicipal is followed directly by Email1, which the
         // expected fragment shows.
         N.LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;
       },
       {"</InscricaoMunicipal><Email1>"},
       LocalPrestacao,
       {}},
      {"tres emails",
       [](TNFSe& N) {
         N.email().AdicionaItem().emailCC = "e@x.com";
         N.email().AdicionaItem().emailCC = "f@x.com";
       },
       {"<Email1>c@x.com</Email1><Email2>d@x.com</Email2><Email3>e@x.com</Email3><Reg30>"},
       {"f@x.com"},
       {}},
      {"sem emails", [](TNFSe& N) { N.email().Clear(); }, {}, {"<Email2", "<Email3"}, {}},
      {"so IR",
       [](TNFSe& N) { N.Servico.Valores.AliquotaPis = 0; },
       {"<Reg30><Reg30Item><TributoSigla>IR</TributoSigla><TributoAliquota>1,50"
        "</TributoAliquota><TributoValor>1,50</TributoValor></Reg30Item></Reg30>"},
       {"PIS"},
       {}},
      {"sem aliquotas",
       [](TNFSe& N) {
         // The rate decides whether a tax gets an item in Reg30. Here COFINS, CSLL and INSS have a
         // value of 3 but no rate, and PIS and IR lose theirs, so the block disappears altogether.
         TValores& V = N.Servico.Valores;
         V.AliquotaPis = V.AliquotaIr = 0;
         V.ValorCofins = V.ValorCsll = V.ValorInss = 3;
       },
       {},
       {"<Reg30"},
       {}},
      {"ordem dos tributos",
       [](TNFSe& N) {
         // A rate without a value still gives an item: COFINS goes out with 1,00 and 0,00. The
         // first fragment fixes the sequence PIS, COFINS, CSLL; the other two show that INSS and
         // IR follow some earlier item.
         TValores& V = N.Servico.Valores;
         V.AliquotaCofins = V.AliquotaCsll = V.AliquotaInss = 1;
       },
       {"<TributoSigla>PIS</TributoSigla><TributoAliquota>0,65</TributoAliquota><TributoValor>"
        "0,65</TributoValor></Reg30Item><Reg30Item><TributoSigla>COFINS</TributoSigla>"
        "<TributoAliquota>1,00</TributoAliquota><TributoValor>0,00</TributoValor></Reg30Item>"
        "<Reg30Item><TributoSigla>CSLL</TributoSigla>",
        "</Reg30Item><Reg30Item><TributoSigla>INSS</TributoSigla>",
        "</Reg30Item><Reg30Item><TributoSigla>IR</TributoSigla>"},
       {},
       {}},
      {"retido", [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao; },
       {"<RetFonte>SIM</RetFonte>"}, {}, {}},
      {"substituicao",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao; },
       {"<RetFonte>SIM</RetFonte>"}, {}, {}},
      {"nota conjugada", [](TNFSe& N) { N.IdentificacaoRps.Tipo = TTipoRps::trNFConjugada; },
       {"<TipoNFS>RPC</TipoNFS>"}, {}, {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The note is built anew for each case, since the adjustments would otherwise pile up, the
    // added e-mails for one.
    TNFSe N;
    PreencheNotaConam(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
    const std::string Texto = Alertas(N);
    for (const std::string& T : Caso.Alertas) EXPECT_TRUE(Tem(Texto, T)) << Texto;
  }
  // Only the letters a to z change case.
  EXPECT_EQ(TNFSeW_Conam::Cidade("São José"), "SãO JOSé");
  // The apostrophe is replaced by a space, not removed, so the two parts of the name stay apart.
  EXPECT_EQ(TNFSeW_Conam::Cidade("D'Oeste"), "D OESTE");
}

// Writes a note and reads it back, which also pins what does not survive the trip: the cities
// return in capitals, the telephone without its area code, and the taker's CEP as bare digits,
// while the provider's CEP keeps its hyphen.
TEST_F(ProvedorConam, RpsLidoDeVolta) {
  TNFSe Escrita;
  PreencheNotaConam(Escrita);
  Escrita.email().AdicionaItem().emailCC = "e@x.com";
  // The base is expected to return as 100, not as 95.5, so the deduction is carried along without
  // the base being recalculated from it.
  Escrita.Servico.Valores.ValorDeducoes = 4.5;
  Escrita.Servico.Valores.JustificativaDeducao = "Material";
  TTipoXmlNFSe Tipo;
  const TNFSe L = Le(Rps(Escrita), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(L.IdentificacaoRps.Tipo, TTipoRps::trRPS);
  EXPECT_EQ(L.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(L.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(L.DataEmissaoRps, EncodeDate(2024, 3, 15));
  EXPECT_EQ(L.Competencia, EncodeDate(2024, 3, 15));
  EXPECT_EQ(L.Servico.ItemListaServico, "01.01");
  EXPECT_EQ(L.Servico.Discriminacao, "Manutencao\r\nSuporte");
  const TValores& V = L.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_DOUBLE_EQ(V.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(V.ValorDeducoes, 4.5);
  EXPECT_EQ(V.JustificativaDeducao, "Material");
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 100);
  EXPECT_DOUBLE_EQ(V.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(V.ValorIss, 2.5);
  EXPECT_DOUBLE_EQ(V.AliquotaPis, 0.65);
  EXPECT_DOUBLE_EQ(V.ValorIr, 1.5);
  // The reader adds up the withheld taxes, 0.65 of PIS and 1.5 of IR. The total of the note stays
  // at 100, as this sum is not taken off it.
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 2.15);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 100);
  const TDadosTomador& T = L.Tomador;
  EXPECT_EQ(T.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "998877");
  EXPECT_EQ(T.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(T.Endereco.Endereco, "das Flores");
  EXPECT_EQ(T.Endereco.Complemento, "Sala 1");
  EXPECT_EQ(T.Endereco.xMunicipio, "SAO PAULO");
  EXPECT_EQ(T.Endereco.UF, "RJ");
  EXPECT_EQ(T.Endereco.CEP, "01001000");
  EXPECT_EQ(T.Contato.Telefone, "34567890");
  EXPECT_EQ(T.Contato.Email, "c@x.com");
  const TEndereco& P = L.Prestador.Endereco;
  EXPECT_EQ(L.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpPrestador);
  EXPECT_EQ(P.TipoLogradouro, "Av");
  EXPECT_EQ(P.Endereco, "Brasil");
  EXPECT_EQ(P.Numero, "200");
  EXPECT_EQ(P.Bairro, "Vila Nova");
  EXPECT_EQ(P.xMunicipio, "CAMPINAS");
  EXPECT_EQ(P.UF, "SP");
  EXPECT_EQ(P.CEP, "13010-000");
  // Two and not three: Email1 goes to the taker's contact, and only Email2 and Email3 enter the
  // list.
  ASSERT_EQ(L.email().Count(), 2u);
  EXPECT_EQ(L.email().PegaItem(0).emailCC, "d@x.com");
  EXPECT_EQ(L.email().PegaItem(1).emailCC, "e@x.com");

  // The kind, the withholding and the place of service as the texts give them.
  const TNFSe R = Le("<Reg20Item><TipoNFS>RPC</TipoNFS><RetFonte>nao</RetFonte><LogTom>Rua A"
                     "</LogTom><LogLocPre>Rua A</LogLocPre><Email3>z@x.com</Email3></Reg20Item>");
  // The mapping does not run both ways. The writer gives RPC for trNFConjugada, but the reader
  // turns RPC into trNenhum.
  EXPECT_EQ(R.IdentificacaoRps.Tipo, TTipoRps::trNenhum);
  // A lower-case "nao" does not count as a refusal; it reads as withheld.
  EXPECT_EQ(R.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  // The same street, Rua A, for the taker and for the place of service reads as service at the
  // taker. In the round trip above, Brasil against das Flores read as service at the provider.
  EXPECT_EQ(R.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
  // An Email3 without an Email2 gives one item, with no blank entry for the empty slot.
  ASSERT_EQ(R.email().Count(), 1u);
  EXPECT_EQ(R.email().PegaItem(0).emailCC, "z@x.com");
}

// Reads notes as the service returns them, whose element names partly differ from those of the
// RPS, such as CpfCnpjTom against CpfCnpTom. One full note covers the plain mapping, and short
// ones then cover the choices the reader makes.
TEST_F(ProvedorConam, NotaRetornadaLida) {
  // The four backslashes in DiscrSrv are two in the text itself, the mark that reads as a line
  // break. VlIssRet is zero, so the amounts are taken as they come: 100 for the service and 3 for
  // the ISS.
  const std::string Completa =
      "<NumNf>501</NumNf><SerNf>E</SerNf><SitNf>1</SitNf><DtEmi>16/03/2024</DtEmi>"
      "<DtEmiRps>15/03/2024</DtEmiRps><DtHrGerNf>16/03/2024 08:30:00</DtHrGerNf>"
      "<NumRps>123</NumRps><SerRps>A</SerRps><CodVernf>CV9</CodVernf><TipoTribPre>SN</TipoTribPre>"
      "<DtAdeSN>01/02/2020</DtAdeSN><RazSocPre>Prestadora</RazSocPre><CpfCnpjPre>11222333000181"
      "</CpfCnpjPre><IEPr>ISENTO</IEPr><CodCadBic>4455</CodCadBic><LogPre>Av Brasil</LogPre>"
      "<MunPre>Campinas</MunPre><SiglaUFPre>SP</SiglaUFPre><DiscrSrv>Um\\\\Dois</DiscrSrv>"
      "<CodSrv>01.01</CodSrv><VlIssRet>0,00</VlIssRet><VlNFS>100,00</VlNFS><VlBasCalc>100,00"
      "</VlBasCalc><AlqIss>3,00</AlqIss><VlIss>3,00</VlIss><VlDed>1,00</VlDed><RazSocTom>Cliente"
      "</RazSocTom><CpfCnpjTom>12345678909</CpfCnpjTom><MunTom>Floripa</MunTom>";
  TTipoXmlNFSe Tipo;
  const TNFSe N = Le(NotaRetornada(Completa), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "501");
  EXPECT_EQ(N.SeriePrestacao, "E");
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 16));
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 16));
  EXPECT_EQ(N.DataEmissaoRps, EncodeDate(2024, 3, 15));
  EXPECT_EQ(N.dhRecebimento, EncodeDate(2024, 3, 16) + EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(N.IdentificacaoRps.Numero, "123");
  // The identifier is the RPS number followed by its series, 123 and A, not the number of the
  // note.
  EXPECT_EQ(N.InfID.ID, "123A");
  EXPECT_EQ(N.CodigoVerificacao, "CV9");
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(N.DataOptanteSimplesNacional, EncodeDate(2020, 2, 1));
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "4455");
  // The cities keep the case in which they arrive; capitals are the writer's doing, not the
  // reader's.
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Campinas");
  EXPECT_EQ(N.Servico.Discriminacao, "Um\r\nDois");
  EXPECT_EQ(N.Servico.ItemListaServico, "01.01");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Cliente");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Floripa");
  const TValores& V = N.Servico.Valores;
  EXPECT_DOUBLE_EQ(V.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(V.ValorIss, 3);
  EXPECT_DOUBLE_EQ(V.ValorDeducoes, 1);
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stNormal);

  // The edge cases, each on a short note.
  const struct {
    // SitNf is compared as text and not as a number: "2" cancels the note, while "02" leaves it
    // normal.
    const char* Nome;
    std::string Filhos;
    std::function<void(const TNFSe&)> Confere;
  } Casos[] = {
      {"cancelada", "<SitNf>2</SitNf>",
       [](const TNFSe& L) { EXPECT_EQ(L.SituacaoNfse, TStatusNFSe::snCancelado); }},
      {"02 nao cancela", "<SitNf>02</SitNf>",
       [](const TNFSe& L) { EXPECT_EQ(L.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"iss retido", "<VlIssRet>5,00</VlIssRet><VlNFS>100,00</VlNFS><VlIss>5,00</VlIss>",
       [](const TNFSe& L) {
         // A withheld ISS changes the amounts. From the 100 of VlNFS the 5 of VlIssRet are taken
         // off, and 95 becomes both the net value and the service value. The ISS then moves to
         // ValorIssRetido, leaving ValorIss at zero.
         const TValores& V = L.Servico.Valores;
         EXPECT_DOUBLE_EQ(L.ValoresNfse.ValorLiquidoNfse, 95);
         EXPECT_DOUBLE_EQ(V.ValorServicos, 95);
         EXPECT_DOUBLE_EQ(V.ValorIssRetido, 5);
         EXPECT_DOUBLE_EQ(V.ValorIss, 0);
         EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
       }},
      {"adesao vazia", "<TipoTribPre>XX</TipoTribPre><DtAdeSN>/  /</DtAdeSN>",
       [](const TNFSe& L) {
         // "/  /" is a blank date and reads as zero instead of failing the note. A TipoTribPre of
         // XX, unlike SN, means that the provider is not under the Simples.
         EXPECT_EQ(L.DataOptanteSimplesNacional, 0);
         EXPECT_EQ(L.OptanteSimplesNacional, TnfseSimNao::snNao);
       }},
      {"emissao da nota", "<DtEmi></DtEmi><DtEmiNf>20/03/2024</DtEmiNf>",
       [](const TNFSe& L) {
         // An empty DtEmi gives way to DtEmiNf, and the Competencia follows whichever date was
         // used.
         EXPECT_EQ(L.DataEmissao, EncodeDate(2024, 3, 20));
         EXPECT_EQ(L.Competencia, EncodeDate(2024, 3, 20));
       }},
      {"PIS e ISS",
       "<VlNFS>100,00</VlNFS><Reg30><Reg30Item><TributoSigla>PIS</TributoSigla>"
       "<TributoAliquota>0,65</TributoAliquota><TributoValor>0,65</TributoValor></Reg30Item>"
       "<Reg30Item><TributoSigla>ISS</TributoSigla><TributoAliquota>2,00</TributoAliquota>"
       "<TributoValor>2,00</TributoValor></Reg30Item></Reg30>",
       [](const TNFSe& L) {
         // The ISS item in Reg30 is left out of the federal sum: the result is 0.65, not 2.65. The
         // total remains the 100 of VlNFS.
         const TValores& V = L.Servico.Valores;
         EXPECT_DOUBLE_EQ(V.AliquotaPis, 0.65);
         EXPECT_DOUBLE_EQ(V.ValorPis, 0.65);
         EXPECT_DOUBLE_EQ(V.RetencoesFederais, 0.65);
         EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 100);
       }},
      {"sem data do RPS", "<NumNf>7</NumNf><RazSocTom>Cliente</RazSocTom><VlNFS>10,00</VlNFS>",
       [](const TNFSe& L) {
         // A missing RPS date reads as zero and does not stop the reading, as the taker and the
         // value still arrive.
         EXPECT_EQ(L.DataEmissaoRps, 0);
         EXPECT_EQ(L.Tomador.RazaoSocial, "Cliente");
         EXPECT_DOUBLE_EQ(L.Servico.Valores.ValorServicos, 10);
       }},
      {"geracao pelo relogio", "<DtHrGerNf></DtHrGerNf>",
       [](const TNFSe& L) {
         // An empty DtHrGerNf is filled from the clock, which in these tests stands at 10:20:30 on
         // 15/03/2024. A real clock would make this check fail.
         EXPECT_EQ(L.dhRecebimento, EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0));
       }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Caso.Confere(Le(NotaRetornada(Caso.Filhos)));
  }
  // A CompNfse child is read when there is no Reg20Item; a date that is not one fails.
  EXPECT_EQ(Le("<Reg20><CompNfse><NumNf>9</NumNf></CompNfse><Reg20Item/></Reg20>").Numero, "");
  // Here Reg20Item occurs only as text inside another element, which does not count, so CompNfse
  // is read. In the line above, the Reg20Item element exists but is empty; it still takes
  // precedence and leaves the number empty.
  EXPECT_EQ(Le("<Nfse><CompNfse><NumNf>9</NumNf></CompNfse><x>Reg20Item</x></Nfse>").Numero, "9");
  TNFSe Errada;
  std::string Lido;
  TTipoXmlNFSe Lida;
  // The exception leaves LeXmlNota. Inside a batch reply the same bad date ends as error X999 in
  // the response, as RespostasLidas checks.
  EXPECT_ANY_THROW(
      Provedor().LeXmlNota(NotaRetornada("<DtEmiRps>xx</DtEmiRps>"), Errada, Lido, Lida));
}

TEST_F(ProvedorConam, LoteIgualAoArquivoDeReferencia) {
  DuasNotas();
  // The two messages meet different ends: "Arquivo Aceito" becomes an alert and "OK" is dropped.
  // Neither counts as an error, so the batch succeeds and its protocol is kept.
  Respostas("PROCESSARPS", "<Sdt_processarpsout><Messages>" + Mensagem("Arquivo Aceito", "Aceito") +
                               Mensagem("OK", "") + "</Messages><Protocolo>555</Protocolo>"
                               "</Sdt_processarpsout>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_EQ(Gravada(), LeFixture("lote.txt"));
  // No client certificate goes with the request; the provider identifies the sender by the login
  // inside the body.
  EXPECT_TRUE(Recebidas().back().CertificadoCliente.empty());
  // Sucesso can be false with an empty error list, so the count is checked before the first error
  // is taken for the failure message.
  EXPECT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.Erros.Count(), 0u);
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Codigo, "Arquivo Aceito");
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Aceito");
  EXPECT_EQ(R.Protocolo, "555");
}

// The batch has one TipoTrib for all its notes, and it comes from the first. The second note is
// given a different situation, fixed ISS under the Simples, so that reading the wrong note would
// show.
TEST_F(ProvedorConam, TributacaoDaPrimeiraNota) {
  using X = TnfseExigibilidadeISS;
  const struct {
    X Exigibilidade;
    // Holds the whole element and not just its digit, so that an empty text can stand for a batch
    // without TipoTrib.
    const char* Bloco;
  } Casos[] = {{X::exiExigivel, "<TipoTrib>1</TipoTrib>"},
               {X::exiNaoIncidencia, "<TipoTrib>2</TipoTrib>"},
               {X::exiIsencao, "<TipoTrib>2</TipoTrib>"},
               {X::exiImunidade, "<TipoTrib>2</TipoTrib>"},
               {X::exiSuspensaDecisaoJudicial, "<TipoTrib>3</TipoTrib>"},
               {X::exiSuspensaProcessoAdministrativo, "<TipoTrib>3</TipoTrib>"},
               {X::exiExportacao, "<TipoTrib>5</TipoTrib>"},
               {X::exiISSFixo, ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Bloco);
    DuasNotas();
    TNFSe& Primeira = C->NotasFiscais().PegaItem(0).NFSe;
    Primeira.OptanteSimplesNacional = TnfseSimNao::snNao;
    Primeira.Servico.ExigibilidadeISS = Caso.Exigibilidade;
    C->NotasFiscais().PegaItem(1).NFSe.OptanteSimplesNacional = TnfseSimNao::snSim;
    Respostas("PROCESSARPS", "<Sdt_processarpsout/>");
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const std::string& Envio = C->WebService().Emite.XmlEnvio;
    // The fragment ties the block to its neighbours. With exiISSFixo it requires Versao to come
    // right after DTFin, and the next check confirms that TipoTrib is absent from the rest of the
    // request too.
    EXPECT_TRUE(Tem(Envio, "</DTFin>" + std::string(Caso.Bloco) + "<Versao>2.00</Versao>"))
        << Envio;
    EXPECT_EQ(Tem(Envio, "<TipoTrib>"), *Caso.Bloco != '\0');
  }
  // The Simples rate of the first note, whatever the others hold.
  DuasNotas();
  // The two rates differ so that the source is plain: 2,50 must be sent, neither the 4 of the
  // second note nor a mean of 3,25.
  C->NotasFiscais().PegaItem(0).NFSe.Servico.Valores.AliquotaSN = 2.5;
  C->NotasFiscais().PegaItem(1).NFSe.Servico.Valores.AliquotaSN = 4;
  Respostas("PROCESSARPS", "<Sdt_processarpsout/>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  EXPECT_TRUE(Tem(C->WebService().Emite.XmlEnvio, "<AlqIssSN_IP>2,50</AlqIssSN_IP>"));
}

TEST_F(ProvedorConam, TextoDosValores) {
  const struct {
    double Valor;
    const char *Virgula, *Ponto;
  } Casos[] = {{0, ",00", ".00"},
               {0.5, ",50", ".50"},
               {1234.5, "1234,50", "1234.50"},
               {1234567.891, "1234567,89", "1234567.89"},
               {-0.25, "-,25", "-.25"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Virgula);
    EXPECT_EQ(TVEZuNFSeProviderConam::TextoValor(Caso.Valor, ','), Caso.Virgula);
    EXPECT_EQ(TVEZuNFSeProviderConam::TextoValor(Caso.Valor, '.'), Caso.Ponto);
  }
}

TEST_F(ProvedorConam, SemSenhaGuardaOsRpsENaoEnvia) {
  // With saving turned on, the test can see that the RPS files are written before the login is
  // checked. The missing password stops the sending, not the saving.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().Geral().Emitente.WSSenha.clear();
  DuasNotas();
  Respostas("PROCESSARPS", "<Sdt_processarpsout/>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  // This refers to the response object itself, so it shows the result of the second Emite below as
  // well. A count of one error there means that the first error was cleared.
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X120");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Emitente.WSSenha não informada.");
  EXPECT_TRUE(Recebidas().empty());
  size_t Rps = 0;
  // Counts only the saved texts that contain a note, one per RPS, whatever else the folder may
  // hold.
  for (const std::string& Texto : Gravados())
    if (Tem(Texto, "<Reg20Item>")) ++Rps;
  EXPECT_EQ(Rps, 2u);

  // Now both the user and the password are missing, yet only X119 is reported: the user is checked
  // first, and the check stops there.
  C->Configuracoes().Geral().Emitente.WSUser.clear();
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X119");
  EXPECT_TRUE(Recebidas().empty());
}

// Compares the requests of the four other operations. The expected fragments include the opening
// and closing Body tags, so anything extra inside the body makes the comparison fail.
TEST_F(ProvedorConam, PedidosDasOutrasOperacoes) {
  const std::string Login = "<Login><CodigoUsuario>usuario</CodigoUsuario><CodigoContribuinte>" +
                            std::string(Senha) + "</CodigoContribuinte></Login>";
  const std::string Abre = "<soapenv:Body>", Fecha = "</soapenv:Body>";

  Respostas("CONSULTAPROTOCOLO", "<Sdt_consultaprotocoloout/>");
  TNFSeConsultaSituacaoResponse& Situacao = C->WebService().ConsultaSituacao;
  // The ampersand shows that the value is escaped on its way into the request, where it must
  // appear as 9&amp;8.
  Situacao.Protocolo = "9&8";
  Provedor().ConsultaSituacao();
  EXPECT_EQ(Recebidas().back().SoapAction, "NFeaction/AWS_NFE.CONSULTAPROTOCOLO");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  Abre + "<nfe:ws_nfe.CONSULTAPROTOCOLO><Sdt_consultaprotocoloin><Protocolo>"
                         "9&amp;8</Protocolo>" + Login +
                      "</Sdt_consultaprotocoloin></nfe:ws_nfe.CONSULTAPROTOCOLO>" + Fecha))
      << Recebidas().back().Corpo;

  Respostas("CONSULTANOTASPROTOCOLO", "<Sdt_consultanotasprotocoloout/>");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "555";
  Provedor().ConsultaLoteRps();
  EXPECT_EQ(Recebidas().back().SoapAction, "NFeaction/AWS_NFE.CONSULTANOTASPROTOCOLO");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  Abre + "<nfe:ws_nfe.CONSULTANOTASPROTOCOLO><Sdt_consultanotasprotocoloin>"
                         "<Protocolo>555</Protocolo>" + Login +
                      "</Sdt_consultanotasprotocoloin></nfe:ws_nfe.CONSULTANOTASPROTOCOLO>" +
                      Fecha))
      << Recebidas().back().Corpo;

  // In this operation the documents travel as text inside Xml_entrada and Xml_saida, so the reply
  // is escaped here as well.
  Respostas("IMPRESSAOLINKNFSE", "<Xml_saida>&lt;SDT_IMPRESSAO_OUT/&gt;</Xml_saida>");
  TNFSeConsultaLinkNFSeResponse& Link = C->WebService().ConsultaLinkNFSe;
  TInfConsultaLinkNFSe& InfoLink = Link.InfConsultaLinkNFSe();
  PreencheLink(InfoLink);
  Provedor().ConsultaLinkNFSe();
  // The link request has its own Versao inside the login. Cutting eight characters removes the
  // closing Login tag, which the following text restores after Versao.
  const std::string Entrada =
      "<SDT_IMPRESSAO_IN>" + Login.substr(0, Login.size() - 8) +
      "<Versao>2.00</Versao></Login><Nota><Competencia_Mes>3</Competencia_Mes><Competencia_Ano>"
      "2024</Competencia_Ano><RPS_Serie>A</RPS_Serie><RPS_Numero>123</RPS_Numero><Nota_Serie>E"
      "</Nota_Serie><Nota_Numero>501</Nota_Numero></Nota></SDT_IMPRESSAO_IN>";
  EXPECT_EQ(Recebidas().back().SoapAction, "NFeaction/AWS_NFE.IMPRESSAOLINKNFSE");
  const std::string Corpo = Recebidas().back().Corpo;
  EXPECT_TRUE(Tem(Corpo, Abre + "<nfe:ws_nfe.IMPRESSAOLINKNFSE><Xml_entrada>" + Escapa(Entrada) +
                             "</Xml_entrada></nfe:ws_nfe.IMPRESSAOLINKNFSE>" + Fecha))
      << Corpo;
  // Undoes the two layers in turn. Parsing the envelope turns the escaped text back into a
  // document, and parsing that must give exactly the expected input; text escaped twice would fail
  // here.
  const TArvoreXml Doc = TArvoreXml::Le(Corpo);
  const std::string Texto =
      Doc.Raiz().FilhoLocal("Body").FilhoLocal("ws_nfe.IMPRESSAOLINKNFSE").FilhoLocal("Xml_entrada").Texto();
  EXPECT_EQ(TArvoreXml::Le(Texto).Raiz().XmlExterno(), Entrada);

  Respostas("CANCELANOTAELETRONICA", "<Sdt_retornocancelanfe/>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  TInfCancelamento& Info = Cancela.InfCancelamento();
  PreencheCancelamento(Info, 1234.5, "Erro & falha");
  Provedor().CancelaNFSe();
  EXPECT_EQ(Recebidas().back().SoapAction, "NFeaction/AWS_NFE.CANCELANOTAELETRONICA");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  Abre + "<nfe:ws_nfe.CANCELANOTAELETRONICA><Sdt_cancelanfe>" + Login +
                      "<Nota><SerieNota>E</SerieNota><NumeroNota>501</NumeroNota><SerieRPS>A"
                      "</SerieRPS><NumeroRps>123</NumeroRps><ValorNota>1234.50</ValorNota>"
                      "<MotivoCancelamento>Erro &amp; falha</MotivoCancelamento>"
                      "<PodeCancelarGuia>S</PodeCancelarGuia></Nota></Sdt_cancelanfe>"
                      "</nfe:ws_nfe.CANCELANOTAELETRONICA>" +
                      Fecha))
      << Recebidas().back().Corpo;

  // The checks in their order, before anything is sent.
  const size_t Antes = Recebidas().size();
  const struct {
    const char* Erro;
    // InfoLink refers to the data held inside the response object, so an adjustment changes what
    // the provider reads on the next call.
    std::function<void()> Ajusta;
  } Links[] = {{"X131", [&] { InfoLink.Competencia = 0; }},
               {"X108", [&] { InfoLink.NumeroNFSe.clear(); }},
               {"X112", [&] { InfoLink.SerieNFSe.clear(); }},
               {"X102", [&] { InfoLink.NumeroRps = 0; }},
               {"X103", [&] { InfoLink.SerieRps.clear(); }}};
  for (const auto& Caso : Links) {
    SCOPED_TRACE(Caso.Erro);
    // All fields are refilled before one is blanked. The single error then belongs to that field,
    // and errors from the round before must have been cleared.
    PreencheLink(InfoLink);
    Caso.Ajusta();
    Provedor().ConsultaLinkNFSe();
    ASSERT_EQ(Link.Erros.Count(), 1u);
    EXPECT_EQ(Link.Erros.PegaItem(0).Codigo, Caso.Erro);
  }
  const struct {
    const char* Erro;
    std::function<void()> Ajusta;
  } Cancelamentos[] = {{"X108", [&] { Info.NumeroNFSe.clear(); }},
                       {"X112", [&] { Info.SerieNFSe.clear(); }},
                       {"X102", [&] { Info.NumeroRps = 0; }},
                       {"X103", [&] { Info.SerieRps.clear(); }},
                       {"X113", [&] { Info.ValorNFSe = 0; }},
                       {"X110", [&] { Info.MotivoCancelamento.clear(); }}};
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Erro);
    PreencheCancelamento(Info, 1234.5, "m");
    Caso.Ajusta();
    Provedor().CancelaNFSe();
    ASSERT_EQ(Cancela.Erros.Count(), 1u);
    EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, Caso.Erro);
  }
  Lote.Protocolo.clear();
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X101");
  // The protocol is filled so that the missing user is the only thing left to report. WSUser is
  // cleared last because it stays empty for the rest of the test.
  Situacao.Protocolo = "1";
  C->Configuracoes().Geral().Emitente.WSUser.clear();
  Provedor().ConsultaSituacao();
  ASSERT_EQ(Situacao.Erros.Count(), 1u);
  EXPECT_EQ(Situacao.Erros.PegaItem(0).Codigo, "X119");
  // None of the thirteen refused calls, five for the link, six for the cancellation and two
  // queries, reached the service.
  EXPECT_EQ(Recebidas().size(), Antes);
}

// The login's quotes and apostrophes are escaped as every value of the
// requests is.
TEST_F(ProvedorConam, AspasDoLoginEscapadas) {
  C->Configuracoes().Geral().Emitente.WSUser = "usu\"ario's";
  Respostas("CONSULTAPROTOCOLO", "<Sdt_consultaprotocoloout/>");
  TNFSeConsultaSituacaoResponse& Situacao = C->WebService().ConsultaSituacao;
  Situacao.Protocolo = "1";
  Provedor().ConsultaSituacao();
  // Stops the test before back() is called on an empty list, which would be undefined behaviour.
  ASSERT_FALSE(Recebidas().empty());
  EXPECT_TRUE(Tem(Recebidas().back().Corpo, "<CodigoUsuario>usu&quot;ario&#39;s</CodigoUsuario>"))
      << Recebidas().back().Corpo;
}

TEST_F(ProvedorConam, RespostasLidas) {
  // The situation by its code; one outside the table reads as waiting.
  const struct {
    const char *Codigo, *Descricao;
  } Situacoes[] = {{"1", "Aguardando Processamento"},   {"2", "Em Processamento"},
                   {"3", "Lote Processado com Erro"},   {"4", "Lote Processado com Aviso"},
                   {"5", "Lote Processado com Sucesso"}, {"9", "Aguardando Processamento"}};
  TNFSeConsultaSituacaoResponse& Situacao = C->WebService().ConsultaSituacao;
  for (const auto& Caso : Situacoes) {
    SCOPED_TRACE(Caso.Codigo);
    Respostas("CONSULTAPROTOCOLO", "<Sdt_consultaprotocoloout><PrtCSerRps>555</PrtCSerRps>"
                                   "<PrtXSts>" + std::string(Caso.Codigo) +
                                       "</PrtXSts></Sdt_consultaprotocoloout>");
    // Protocolo is both the question and the answer: the query sends it and the reply's PrtCSerRps
    // overwrites it, so it is set again before each call.
    Situacao.Protocolo = "555";
    Provedor().ConsultaSituacao();
    EXPECT_TRUE(Situacao.Sucesso);
    EXPECT_EQ(Situacao.Protocolo, "555");
    // The code is kept as received, even when it is outside the table: "9" stays "9" and only its
    // description falls back to that of "1".
    EXPECT_EQ(Situacao.Situacao, Caso.Codigo);
    EXPECT_EQ(Situacao.DescSituacao, Caso.Descricao);
  }

  // The link: Sucesso in any case takes the first note; "S" reads the messages.
  TNFSeConsultaLinkNFSeResponse& Link = C->WebService().ConsultaLinkNFSe;
  // The document is escaped once for its trip as text. A bare ampersand in a link therefore
  // reaches the provider unescaped within the inner document, and must be repaired before that
  // document can be parsed.
  const auto PedeLink = [&](const std::string& Saida) {
    Respostas("IMPRESSAOLINKNFSE", "<Xml_saida>" + Escapa(Saida) + "</Xml_saida>");
    TInfConsultaLinkNFSe& Info = Link.InfConsultaLinkNFSe();
    PreencheLink(Info);
    Provedor().ConsultaLinkNFSe();
  };
  PedeLink("<SDT_IMPRESSAO_OUT><Sucesso>TRUE</Sucesso><Lista_Notas><Nota><LinkImpressao>"
           "https://a.br/?n=1&c=2</LinkImpressao></Nota><Nota><LinkImpressao>https://b.br/"
           "</LinkImpressao></Nota></Lista_Notas></SDT_IMPRESSAO_OUT>");
  EXPECT_TRUE(Link.Sucesso) << (Link.Erros.Count() ? Link.Erros.PegaItem(0).Descricao : "");
  // Of the two notes in the reply the first one's link is taken, with its ampersand as a single
  // character again.
  EXPECT_EQ(Link.Link, "https://a.br/?n=1&c=2");
  PedeLink("<SDT_IMPRESSAO_OUT><Sucesso>S</Sucesso><Messages>" + Mensagem("E12", "Nota inexistente") +
           "</Messages></SDT_IMPRESSAO_OUT>");
  EXPECT_FALSE(Link.Sucesso);
  ASSERT_EQ(Link.Erros.Count(), 1u);
  EXPECT_EQ(Link.Erros.PegaItem(0).Codigo, "E12");
  EXPECT_EQ(Link.Erros.PegaItem(0).Descricao, "Nota inexistente");
  // An answer without any note is no success, whatever its flag says.
  PedeLink("<SDT_IMPRESSAO_OUT><Sucesso>true</Sucesso><Lista_Notas/></SDT_IMPRESSAO_OUT>");
  EXPECT_FALSE(Link.Sucesso);
  ASSERT_EQ(Link.Erros.Count(), 1u);
  EXPECT_EQ(Link.Erros.PegaItem(0).Codigo, "X203");

  // The batch query: without XML_Notas only the messages; with it, each
  // Reg20 loads the note of its RPS number.
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  // Only E1 becomes an error. EXITO marks a success and is dropped, but it does not outweigh the
  // error, so Sucesso is false.
  Respostas("CONSULTANOTASPROTOCOLO", "<Sdt_consultanotasprotocoloout><Messages>" +
                                          Mensagem("EXITO", "") + Mensagem("E1", "A &amp; B") +
                                          "</Messages></Sdt_consultanotasprotocoloout>");
  Lote.Protocolo = "555";
  Provedor().ConsultaLoteRps();
  EXPECT_FALSE(Lote.Sucesso);
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Descricao, "A & B");
  EXPECT_EQ(Lote.Resumos.Count(), 0u);

  DuasNotas();
  // The reply lists the notes in the reverse of the loaded order, after a Reg20 without an item,
  // which is skipped. Matching by NumRps puts 601 into the first loaded note and 602 into the
  // second, while the summaries keep the order of the reply: 602, then 601.
  Respostas("CONSULTANOTASPROTOCOLO",
            "<Sdt_consultanotasprotocoloout><XML_Notas><Reg20><Outro/></Reg20>" +
                NotaRetornada("<NumNf>602</NumNf><NumRps>124</NumRps><DtEmi>02/06/2024</DtEmi>"
                              "<CodVernf>B2</CodVernf>") +
                NotaRetornada("<NumNf>601</NumNf><NumRps>123</NumRps><DtEmi>28/05/2024</DtEmi>"
                              "<CodVernf>A1</CodVernf><SitNf>2</SitNf>") +
                "</XML_Notas></Sdt_consultanotasprotocoloout>");
  Lote.Protocolo = "555";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso) << (Lote.Erros.Count() ? Lote.Erros.PegaItem(0).Descricao : "");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "601");
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "602");
  ASSERT_EQ(Lote.Resumos.Count(), 2u);
  EXPECT_EQ(Lote.Resumos.PegaItem(0).NumeroNota, "602");
  EXPECT_EQ(Lote.Resumos.PegaItem(0).CodigoVerificacao, "B2");
  EXPECT_EQ(Lote.Resumos.PegaItem(0).Data, EncodeDate(2024, 6, 2));
  EXPECT_EQ(Lote.Resumos.PegaItem(1).NumeroNota, "601");
  Respostas("CONSULTANOTASPROTOCOLO",
            "<Sdt_consultanotasprotocoloout><XML_Notas/></Sdt_consultanotasprotocoloout>");
  // Protocolo is not set again: the value from the query before still stands, or the call would
  // end with X101 instead of X203.
  Provedor().ConsultaLoteRps();
  EXPECT_FALSE(Lote.Sucesso);
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X203");
  // A note that does not read ends the reply with "X999".
  Respostas("CONSULTANOTASPROTOCOLO",
            "<Sdt_consultanotasprotocoloout><XML_Notas>" +
                NotaRetornada("<NumRps>123</NumRps><DtEmiRps>xx</DtEmiRps>") +
                "</XML_Notas></Sdt_consultanotasprotocoloout>");
  Provedor().ConsultaLoteRps();
  EXPECT_FALSE(Lote.Sucesso);
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X999");

  // The cancellation's protocol and messages.
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  // "OK" is dropped even when it carries a text, so "Cancelada" appears neither among the errors
  // nor among the alerts.
  Respostas("CANCELANOTAELETRONICA", "<Sdt_retornocancelanfe><Messages>" +
                                         Mensagem("OK", "Cancelada") +
                                         "</Messages><PrtCSerRps>777</PrtCSerRps>"
                                         "</Sdt_retornocancelanfe>");
  TInfCancelamento& Info = Cancela.InfCancelamento();
  PreencheCancelamento(Info, 10, "m");
  Provedor().CancelaNFSe();
  EXPECT_TRUE(Cancela.Sucesso);
  EXPECT_EQ(Cancela.Erros.Count(), 0u);
  EXPECT_EQ(Cancela.Alertas.Count(), 0u);
  EXPECT_EQ(Cancela.Protocolo, "777");
}

// Turns on both kinds of saving, emits a batch, and then looks for the password in the files and
// in the log lines.
TEST_F(ProvedorConam, SenhaNuncaGravadaNemNoLog) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  DuasNotas();
  Respostas("PROCESSARPS", "<Sdt_processarpsout><Protocolo>555</Protocolo></Sdt_processarpsout>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  ASSERT_FALSE(Recebidas().empty());
  // The password must be in the request that was sent; otherwise its absence from the files and
  // the log would prove nothing. The check for a non-empty list of saved texts below serves the
  // same end.
  EXPECT_TRUE(Tem(Recebidas().back().Corpo, Senha));
  const std::vector<std::string> Textos = Gravados();
  EXPECT_FALSE(Textos.empty());
  for (const std::string& Texto : Textos) EXPECT_FALSE(Tem(Texto, Senha)) << Texto.substr(0, 300);
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Senha)) << Linha;
}

TEST_F(ProvedorConam, EnderecoSemHttpsRecusado) {
  // The address uses the port of the bench's own server. An empty list of requests therefore means
  // that the provider declined to send, not that nobody was listening.
  ConsultaLoteSemHttps(*C, Falso->Porta());
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorConam, AjusteDaResposta) {
  // "&amp;" stays one escaped "&"; a bare "&" of a link is escaped.
  Respostas("CONSULTAPROTOCOLO", "<Sdt_consultaprotocoloout><PrtCSerRps>A&amp;B</PrtCSerRps>"
                                 "</Sdt_consultaprotocoloout>");
  TNFSeConsultaSituacaoResponse& Situacao = C->WebService().ConsultaSituacao;
  Situacao.Protocolo = "1";
  Provedor().ConsultaSituacao();
  // The kept reply still holds one escaped ampersand, not a doubly escaped one, while the value
  // read from it is the plain A&B.
  EXPECT_TRUE(Tem(Situacao.XmlRetorno, "<PrtCSerRps>A&amp;B</PrtCSerRps>")) << Situacao.XmlRetorno;
  EXPECT_EQ(Situacao.Protocolo, "A&B");
}

// Uses a registry of its own and needs no bench. The registry is declared before C, which receives
// its address, so it is destroyed after it.
TEST(RegistroConam, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proConam, FabricaDe<TVEZuNFSeProviderConam>(&PerfilConam()));
  TVEZuNFSeX C(&Registro);
  // The check returns a list of complaints. Comparing it with an empty list, instead of testing
  // for emptiness, makes a failure print them.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteConam
}  // namespace
