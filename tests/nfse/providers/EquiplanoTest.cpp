/*
 * Drives the Equiplano NFS-e provider through writing an RPS, reading notes back, building and
 * signing requests, and interpreting replies. The tests fill request fields on the shared
 * component C, call the provider, then check the same response object for the XML sent, the errors
 * and the values read. The service is a fake TLS server: a test sets its reply first, makes the
 * call, and then looks at the requests it received. Reference files pin the written RPS and the
 * composed NFS-e exactly, and xmlsec1 checks the signatures. Response objects and notes live
 * through a whole test, so later steps often depend on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Equiplano/Equiplano.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEquiplano {

// Namespace bound to the es prefix in the expected requests, and the default namespace of most of
// the RPS texts given to the reader.
constexpr const char* Esquema = "http://equiplanoesquema.teste/";

// Binary mode keeps line endings as stored, because the results are compared byte for byte. A file
// that cannot be opened yields an empty string, so the problem surfaces in the caller's
// comparison.
std::string LeFixture(const std::string& Nome) {
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/" + Nome, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

bool Tem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}

// Moves on by one character after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t Vezes(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

// Maps each character once, so the ampersand of a new "&lt;" is not escaped again. Quotes stay as
// they are, which is enough for element text but not for an attribute value.
std::string Escapa(const std::string& Texto) {
  std::string R;
  for (char Letra : Texto)
    R += Letra == '<'   ? "&lt;"
         : Letra == '>' ? "&gt;"
         : Letra == '&' ? "&amp;"
                        : std::string(1, Letra);
  return R;
}

// The service's answer: the reply escaped in "return".
std::string Envelope(const std::string& Resposta) {
  return "<soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
         "<ns1:resposta xmlns:ns1=\"http://equiplanoservico.teste/\"><return>" +
         Escapa(Resposta) + "</return></ns1:resposta></soap:Body></soap:Envelope>";
}

// The request without its signature.
std::string SemAssinatura(std::string Xml) {
  // Cuts from the opening tag through the closing one; 12 is the length of "</Signature>". Text
  // without both tags comes back unchanged. It lets a request be compared whole although the
  // signature depends on the key and the content.
  const size_t Inicio = Xml.find("<Signature");
  const size_t Fim = Xml.find("</Signature>");
  if (Inicio != std::string::npos && Fim != std::string::npos) Xml.erase(Inicio, Fim + 12 - Inicio);
  return Xml;
}

// Builds on the common bench note and adds the fields this layout writes. The amounts agree with
// each other: 2 on a base of 100 gives an ISS of 2 and a net value of 98. Both reference files
// depend on these values, so changing one here means changing the files as well.
void PreencheNotaEquiplano(TNFSe& N) {
  PreencheNotaBancada(N);
  N.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  TDadosTomador& T = N.Tomador;
  T.Contato.Email = "c@c.br";
  T.Contato.Telefone = "1133334444";
  T.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
  T.IdentificacaoTomador.InscricaoMunicipal = "998877";
  T.Endereco.Complemento = "Casa";
  T.Endereco.xPais = "Brasil";
  TValores& V = N.Servico.Valores;
  V.Aliquota = 2;
  V.BaseCalculo = 100;
  V.ValorIss = 2;
  V.ValorLiquidoNfse = 98;
  V.ValorPis = 0.65;
  V.AliquotaPis = 0.65;
}

// Gives the items the unit values 40, 41, 42 and so on, different from each other and from the
// note's 100, so a test can tell which amount was written. No service code is set on them.
void AdicionaItens(TNFSe& N, int Quantos) {
  for (int I = 0; I < Quantos; ++I) {
    TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
    Item.Descricao = "Item " + std::to_string(I + 1);
    Item.Quantidade = 1;
    Item.ValorUnitario = 40 + I;
    Item.Aliquota = 2;
    Item.BaseCalculo = 40 + I;
  }
}

// Each helper loads its arguments into the response object on C that belongs to the operation and
// then calls the provider. Results are read from that same object afterwards, and fields a helper
// does not set keep their value from the previous call.
class ProvedorEquiplano : public TBancadaABRASF {
protected:
  void SetUp() override {
    // The base goes first, since the lines below assign its Falso and write into its C.
    TBancadaABRASF::SetUp();
    // The fake asks for the client certificate.
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // Both identifiers carry punctuation here and must lose it on the way out: the requests are
    // expected to hold 12345678000195 and 123456.
    C->Configuracoes().Geral().Emitente.CNPJ = "12.345.678/0001-95";
    C->Configuracoes().Geral().Emitente.InscMun = "123.456";
    // The 99 after CodigoCidade comes back as idEntidade in the expected requests.
    Municipio("Equiplano", "1.00", false, true, "CodigoCidade:99");
  }
  // Gives access to members outside the general interface, such as MontaXmlNFSe. Being a cast to a
  // reference, it throws std::bad_cast if the configured provider is another one.
  TVEZuNFSeProviderEquiplano& Equiplano() {
    return dynamic_cast<TVEZuNFSeProviderEquiplano&>(Provedor());
  }
  // Uses EXPECT because the ASSERT macros need a function returning void. A failed read is
  // therefore recorded and the note is still returned, in whatever state it was left.
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Lida;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Lida));
    if (Tipo) *Tipo = Lida;
    return N;
  }
  // Sets one reply for every operation, in force until the next call replaces it. The body is
  // captured by copy because the handler runs after this function has returned.
  void Resposta(const std::string& Corpo) {
    Responde([Corpo](TOperacaoNFSe) { return Envelope(Corpo); });
  }
  // The number is set after the filling, which brings its own, and before the RPS is written, so
  // the XML carries it. XmlRps is kept because the composed NFS-e is built from it. Tests hold the
  // returned reference while adding further notes, so the list must not move its elements.
  TNotaFiscal& NotaComRps(const std::string& Numero) {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    PreencheNotaEquiplano(Nota.NFSe);
    Nota.NFSe.IdentificacaoRps.Numero = Numero;
    Nota.XmlRps = Rps(Nota.NFSe);
    return Nota;
  }
  // Sets both keys on every call, so an empty argument really clears what the previous query left.
  void ConsultaSituacao(const std::string& Protocolo, const std::string& Lote) {
    TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
    R.Protocolo = Protocolo;
    R.NumeroLote = Lote;
    Provedor().ConsultaSituacao();
  }
  // Leaves NumeroLote alone. A test that wants a query without any key has to clear it first.
  void ConsultaLote(const std::string& Protocolo) {
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = Protocolo;
    Provedor().ConsultaLoteRps();
  }
  void ConsultaPorNumero(const std::string& Numero) {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = 1;
    R.InfConsultaNFSe().NumeroIniNFSe = Numero;
    Provedor().ConsultaNFSe();
  }
  void Cancela(const std::string& Numero, const std::string& Motivo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = Numero;
    R.InfCancelamento().MotivoCancelamento = Motivo;
    Provedor().CancelaNFSe();
  }
  // The series is stored on the response, but the request does not repeat it; see
  // PedidosDasConsultas.
  void ConsultaPorRps(const std::string& Numero, const std::string& Serie) {
    TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
    R.NumeroRps = Numero;
    R.SerieRps = Serie;
    Provedor().ConsultaNFSeporRps();
  }
  // Hands the text to the external xmlsec1 tool, trusting just the test CA, and expects exit code
  // 0. The temporary stream closes at the end of its statement, so the file is complete before the
  // program starts. Binary mode matters: a changed byte would break the digest. Each call
  // overwrites the same file.
  void Verifica(const std::string& Xml) {
    const std::filesystem::path Arquivo = FPasta / "assinado.xml";
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                               CertificadosTeste().CA().string(), Arquivo.string()},
                              &Saida),
              0)
        << Saida << Xml.substr(0, 600);
  }
};

// Writer.

TEST_F(ProvedorEquiplano, EscritorIgualAoArquivoDeReferencia) {
  // The whole text must equal the file, so element order and number formats are pinned too. The ID
  // is the number 123 directly followed by the series A.
  TNFSe N;
  PreencheNotaEquiplano(N);
  EXPECT_EQ(Rps(N), LeFixture("Equiplano/rps.xml"));
  EXPECT_EQ(N.InfID.ID, "123A");
}

TEST_F(ProvedorEquiplano, VariantesDoEscritor) {
  // Each case alters one filled note. Contem and NaoContem are searched in the XML, Alertas in the
  // alert text. The first case shows that a single item does not bring its own amounts: the
  // service still carries the note's 100.00, not the item's 40.00.
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem, Alertas;
  } Casos[] = {
      {"um item: os valores da nota",
       [](TNFSe& N) { AdicionaItens(N, 1); },
       {"<vlServico>100.00</vlServico>"},
       {"<vlServico>40.00</vlServico>"},
       {}},
      {"tres itens: um servico cada",
       [](TNFSe& N) {
         // With three items each becomes its own service with its own amount and description, in
         // contrast to the single item above.
         AdicionaItens(N, 3);
         // CodServ decides the code of that item alone: 1401 goes out as 14 and 1, while the first
         // item, which has none, goes out as 1 and 1.
         N.Servico.ItemServico.PegaItem(1).CodServ = "1401";
       },
       {"<servico><nrServicoItem>1</nrServicoItem><nrServicoSubItem>1</"
        "nrServicoSubItem>"
        "<vlServico>40.00</vlServico>",
        "<servico><nrServicoItem>14</nrServicoItem><nrServicoSubItem>1</"
        "nrServicoSubItem>"
        "<vlServico>41.00</vlServico>",
        "<dsDiscriminacaoServico>Item 3</dsDiscriminacaoServico>"},
       {"<deducao>"},
       {}},
      {"01.07",
       [](TNFSe& N) { N.Servico.ItemListaServico = "01.07"; },
       {"<nrServicoItem>1</nrServicoItem><nrServicoSubItem>7</"
        "nrServicoSubItem>"},
       {},
       {}},
      {"1401",
       [](TNFSe& N) { N.Servico.ItemListaServico = "1401"; },
       {"<nrServicoItem>14</nrServicoItem><nrServicoSubItem>1</"
        "nrServicoSubItem>"},
       {},
       {}},
      {"101",
       [](TNFSe& N) { N.Servico.ItemListaServico = "101"; },
       {"<nrServicoItem>1</nrServicoItem><nrServicoSubItem>1</"
        "nrServicoSubItem>"},
       {},
       {}},
      {"codigo 7",
       [](TNFSe& N) { N.Servico.ItemListaServico = "7"; },
       {"<nrServicoItem>7</nrServicoItem><nrServicoSubItem/>"},
       {},
       {"nrServicoSubItem", "Nenhum valor informado"}},
      {"codigo vazio",
       [](TNFSe& N) { N.Servico.ItemListaServico.clear(); },
       {"<nrServicoItem/><nrServicoSubItem/>"},
       {},
       {"nrServicoItem", "Nenhum valor informado"}},
      {"tomador sem documento",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj.clear(); },
       {},
       {"<tomador>"},
       {}},
      {"tomador sem nome", [](TNFSe& N) { N.Tomador.RazaoSocial.clear(); }, {}, {"<tomador>"}, {}},
      {"estrangeiro em branco com cnpj",
       [](TNFSe& N) {
         // A foreign document of blanks counts as absent, so the type follows CpfCnpj: 2 for a
         // CNPJ, 1 for a CPF. With real text, as in AB123 below, the foreign document wins
         // although the CPF is still filled, and the type becomes 3.
         N.Tomador.IdentificacaoTomador.DocEstrangeiro = "  ";
         N.Tomador.IdentificacaoTomador.CpfCnpj = "12.345.678/0001-95";
       },
       {"<nrDocumento>12345678000195</nrDocumento><tpDocumento>2</"
        "tpDocumento>"},
       {},
       {}},
      {"estrangeiro em branco com cpf",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.DocEstrangeiro = "  "; },
       {"<tpDocumento>1</tpDocumento>"},
       {},
       {}},
      {"estrangeiro",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.DocEstrangeiro = "AB123"; },
       {"<tpDocumento>3</tpDocumento><dsDocumentoEstrangeiro>AB123</"
        "dsDocumentoEstrangeiro>"},
       {},
       {}},
      {"desconto 0",
       [](TNFSe& N) { N.Servico.Valores.DescontoIncondicionado = 0; },
       {},
       {"<vlDesconto>"},
       {}},
      {"desconto 0.01",
       [](TNFSe& N) { N.Servico.Valores.DescontoIncondicionado = 0.01; },
       {"</retencoes><vlDesconto>0.01</vlDesconto></rps>"},
       {},
       {}},
      {"aliquota 5",
       [](TNFSe& N) {
         // The rates are still written in full as 5.00; that they exceed the layout's limit shows
         // up in the alerts.
         N.Servico.Valores.Aliquota = 5;
         N.Servico.Valores.AliquotaPis = 5;
       },
       {"<vlAliquota>5.00</vlAliquota>", "<vlAliquotaPis>5.00</vlAliquotaPis>"},
       {},
       {"vlAliquota", "vlAliquotaPis", "Tamanho maior que o máximo permitido"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A fresh note for every case keeps one adjustment from leaking into the next.
    TNFSe N;
    PreencheNotaEquiplano(N);
    Caso.Ajusta(N);
    std::string Xml, Alertas;
    // Alerts do not make the writing fail: the cases with a missing code or a rate too large must
    // return true as well.
    ASSERT_TRUE(Provedor().GeraXmlRps(N, Xml, Alertas));
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.Alertas) EXPECT_TRUE(Tem(Alertas, T)) << Alertas;
  }

  // A note-level deduction goes into every service.
  TNFSe N;
  // The items have no deduction of their own, so what is written can come just from the note.
  PreencheNotaEquiplano(N);
  AdicionaItens(N, 3);
  N.Servico.Valores.ValorDeducoes = 10;
  N.Servico.Valores.JustificativaDeducao = "Material";
  // The amount is repeated, not shared out: 10.00 appears three times. Searching for the whole run
  // also fixes the order of rate, deduction and base.
  EXPECT_EQ(Vezes(Rps(N),
                  "<vlAliquota>2.00</vlAliquota><deducao><vlDeducao>10.00</vlDeducao>"
                  "<dsJustificativaDeducao>Material</dsJustificativaDeducao></deducao>"
                  "<vlBaseCalculo>"),
            3u);
}

TEST(EscritorEquiplano, SeparaCodigoServico) {
  // Without a dot the last two digits are the subitem: 1401 gives 14 and 1, 101 gives 1 and 1. A
  // lone 7 is an item with subitem 0, and empty or non-numeric text gives 0 and 0. The zeros
  // matter to the writer, which turns such a part into an empty element plus an alert, as the
  // cases for 7 and the empty code show.
  const struct {
    const char* Codigo;
    int Item, SubItem;
  } Casos[] = {{"01.07", 1, 7}, {"14.01", 14, 1}, {"1401", 14, 1}, {"101", 1, 1},
               {"7", 7, 0},     {"", 0, 0},       {"x", 0, 0},     {"17.10", 17, 10}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(TNFSeW_Equiplano::SeparaCodigoServico(C.Codigo), std::make_pair(C.Item, C.SubItem));
  }
}

// Reader.

TEST_F(ProvedorEquiplano, CasosDoLeitor) {
  // Leaves the rps element open; each text appended to it must close it.
  const std::string Abre = std::string("<rps xmlns=\"") + Esquema + "\"><nrRps>5</nrRps>";
  TTipoXmlNFSe Tipo;

  // Two services with different codes and amounts, and a vlTotalRps of 999.00 that agrees with
  // neither, to show where the note's totals come from.
  TNFSe N = Le(Abre +
                   "<listaServicos><servico><nrServicoItem>1</"
                   "nrServicoItem><nrServicoSubItem>"
                   "7</nrServicoSubItem><vlServico>100.00</vlServico><vlAliquota>2.00"
                   "</vlAliquota><vlBaseCalculo>100.00</vlBaseCalculo><vlIssServico>2.00"
                   "</vlIssServico><dsDiscriminacaoServico>A;B</dsDiscriminacaoServico>"
                   "</servico><servico><nrServicoItem>14</"
                   "nrServicoItem><nrServicoSubItem>1"
                   "</nrServicoSubItem><vlServico>50.00</"
                   "vlServico><deducao><vlDeducao>3.00"
                   "</vlDeducao><dsJustificativaDeducao>J</dsJustificativaDeducao></"
                   "deducao>"
                   "<vlIssServico>1.00</vlIssServico><dsDiscriminacaoServico>C"
                   "</dsDiscriminacaoServico></servico></"
                   "listaServicos><vlTotalRps>999.00"
                   "</vlTotalRps></rps>",
               &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  // Sums the services, 100 + 50, and so ignores the 999.00. The ISS is added up the same way, 2 +
  // 1.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIss, 3);
  // Rate and code are not summed: they are those of the first service. Its item 1 and subitem 7
  // are joined as "01.07", with two digits each.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 2);
  EXPECT_EQ(N.Servico.ItemListaServico, "01.07");
  // The semicolon inside a description becomes a line break, while the descriptions of two
  // services are joined with nothing between them: "A;B" and "C" give A, a break, then BC.
  EXPECT_EQ(N.Servico.Discriminacao, "A\r\nBC");
  ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
  const TItemServicoCollectionItem& Segundo = N.Servico.ItemServico.PegaItem(1);
  EXPECT_EQ(Segundo.ItemListaServico, "14.01");
  // The XML has no quantity. It is taken as 1, which makes the item's total equal to its vlServico
  // of 50.
  EXPECT_DOUBLE_EQ(Segundo.Quantidade, 1);
  EXPECT_DOUBLE_EQ(Segundo.ValorTotal, 50);
  EXPECT_DOUBLE_EQ(Segundo.ValorDeducoes, 3);
  EXPECT_EQ(Segundo.JustificativaDeducao, "J");

  // The net value computed when it reads zero; no tomador, the discount still
  // read.
  N = Le(Abre +
         "<vlTotalRps>100.00</vlTotalRps><retencoes><vlCofins>3.00</"
         "vlCofins><vlPis>0.65"
         "</vlPis><vlIss>2.00</vlIss></retencoes><vlDesconto>5.00</"
         "vlDesconto></rps>");
  // Everything withheld and the discount come off the services: 100 - 3 - 0.65 - 2 - 5 = 89.35.
  // The note's total takes off just the discount, 100 - 5 = 95. The federal retentions are COFINS
  // and PIS, 3 + 0.65, without the ISS.
  EXPECT_NEAR(N.Servico.Valores.ValorLiquidoNfse, 89.35, 1e-9);
  EXPECT_NEAR(N.Servico.Valores.ValorTotalNotaFiscal, 95, 1e-9);
  EXPECT_NEAR(N.Servico.Valores.RetencoesFederais, 3.65, 1e-9);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.DescontoIncondicionado, 5);

  // "nfs" in a description or in the namespace does not make an NFS-e.
  N =
      Le("<rps "
         "xmlns=\"http://nfse.teste/\"><nrRps>12</nrRps><nrEmissorRps>B</"
         "nrEmissorRps>"
         "<listaServicos><servico><vlServico>10.00</"
         "vlServico><dsDiscriminacaoServico>NFS-e 12"
         "</dsDiscriminacaoServico></servico></listaServicos></rps>",
         &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(N.IdentificacaoRps.Numero, "12");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "B");
  EXPECT_EQ(N.Servico.Discriminacao, "NFS-e 12");

  // The kept NFS-e, cancelled.
  std::string Comp = LeFixture("Equiplano/compNfse.xml");
  // Inserts the cancellation as the last child of the nfse element. Were the closing tag not
  // found, insert would throw out_of_range, so the test cannot go on with an uncancelled note.
  Comp.insert(Comp.find("</nfse>"),
              "<cancelamento><dtCancelamento>2024-03-20T09:00:00"
              "</dtCancelamento><dsCancelamento>Erro</dsCancelamento>"
              "</cancelamento>");
  N = Le(Comp, &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "77");
  EXPECT_EQ(N.CodigoVerificacao, "AB12");
  // The composed document has two dates: the NFS-e's own goes to DataEmissao and the RPS's to
  // DataEmissaoRps. Mixing them up would show here, as they are a day apart.
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 16) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(N.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(N.DataEmissaoRps, EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0));
  EXPECT_EQ(N.Tomador.RazaoSocial, "Cliente Exemplo");
  // The status follows from the cancelamento element inserted above.
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(N.NfseCancelamento.DataHora, EncodeDate(2024, 3, 20) + EncodeTime(9, 0, 0, 0));
  EXPECT_EQ(N.MotivoCancelamento, "Erro");

  // Empty text must raise an exception instead of returning false. Comp and Tipo merely receive
  // output here.
  EXPECT_ANY_THROW(Provedor().LeXmlNota("", N, Comp, Tipo));
}

// Writes a note and reads it back, so a field that the writer and the reader treat differently
// shows up even when each looks right alone.
TEST_F(ProvedorEquiplano, RpsLidoDeVolta) {
  TNFSe Escrita;
  PreencheNotaEquiplano(Escrita);
  // A description without semicolons, since the reader would turn those into line breaks and the
  // texts would differ.
  Escrita.Servico.Discriminacao = "Manutencao de sistemas";
  Escrita.Servico.Valores.DescontoIncondicionado = 1.5;
  Escrita.Servico.Valores.ValorCofins = 3;
  Escrita.Servico.Valores.ValorIssRetido = 2;
  Escrita.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  TTipoXmlNFSe Tipo;
  const TNFSe L = Le(Rps(Escrita), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(L.IdentificacaoRps.Numero, Escrita.IdentificacaoRps.Numero);
  EXPECT_EQ(L.IdentificacaoRps.Serie, Escrita.IdentificacaoRps.Serie);
  // The fields cross over: what was written from DataEmissao is read as the date of the RPS.
  EXPECT_EQ(L.DataEmissaoRps, Escrita.DataEmissao);
  EXPECT_EQ(L.NaturezaOperacao, Escrita.NaturezaOperacao);
  EXPECT_EQ(L.Servico.Valores.IssRetido, Escrita.Servico.Valores.IssRetido);
  const TDadosTomador &A = L.Tomador, &B = Escrita.Tomador;
  EXPECT_EQ(A.RazaoSocial, B.RazaoSocial);
  EXPECT_EQ(A.IdentificacaoTomador.CpfCnpj, B.IdentificacaoTomador.CpfCnpj);
  EXPECT_EQ(A.IdentificacaoTomador.InscricaoEstadual, B.IdentificacaoTomador.InscricaoEstadual);
  EXPECT_EQ(A.IdentificacaoTomador.InscricaoMunicipal, B.IdentificacaoTomador.InscricaoMunicipal);
  EXPECT_EQ(A.Contato.Email, B.Contato.Email);
  EXPECT_EQ(A.Contato.Telefone, B.Contato.Telefone);
  EXPECT_EQ(A.Endereco.Endereco, B.Endereco.Endereco);
  EXPECT_EQ(A.Endereco.Numero, B.Endereco.Numero);
  EXPECT_EQ(A.Endereco.Complemento, B.Endereco.Complemento);
  EXPECT_EQ(A.Endereco.Bairro, B.Endereco.Bairro);
  EXPECT_EQ(A.Endereco.CodigoMunicipio, B.Endereco.CodigoMunicipio);
  EXPECT_EQ(A.Endereco.UF, B.Endereco.UF);
  EXPECT_EQ(A.Endereco.xPais, B.Endereco.xPais);
  // Checked against eight bare digits, not against the text held by Escrita.
  EXPECT_EQ(A.Endereco.CEP, "01001000");
  const TValores &V = L.Servico.Valores, &W = Escrita.Servico.Valores;
  EXPECT_DOUBLE_EQ(V.ValorServicos, W.ValorServicos);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, W.ValorLiquidoNfse);
  EXPECT_DOUBLE_EQ(V.Aliquota, W.Aliquota);
  EXPECT_DOUBLE_EQ(V.BaseCalculo, W.BaseCalculo);
  EXPECT_DOUBLE_EQ(V.ValorIss, W.ValorIss);
  EXPECT_DOUBLE_EQ(V.ValorPis, W.ValorPis);
  EXPECT_DOUBLE_EQ(V.AliquotaPis, W.AliquotaPis);
  EXPECT_DOUBLE_EQ(V.ValorCofins, W.ValorCofins);
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, W.ValorIssRetido);
  EXPECT_DOUBLE_EQ(V.DescontoIncondicionado, W.DescontoIncondicionado);
  EXPECT_EQ(L.Servico.ItemListaServico, Escrita.Servico.ItemListaServico);
  EXPECT_EQ(L.Servico.Discriminacao, Escrita.Servico.Discriminacao);
}

// Requests.

TEST_F(ProvedorEquiplano, PedidosDasConsultas) {
  // Any readable reply will do, as this test looks at the requests and at the errors raised before
  // sending.
  Resposta("<r/>");
  ConsultaSituacao("123", "45");
  const TNFSeConsultaSituacaoResponse& S = C->WebService().ConsultaSituacao;
  // Both keys were given and just the protocol is written. The batch number is the fallback, as
  // the next query with an empty protocol shows.
  EXPECT_EQ(SemAssinatura(S.XmlEnvio),
            std::string("<es:esConsultarSituacaoLoteRpsEnvio xmlns:es=\"") + Esquema +
                "\"><prestador><nrInscricaoMunicipal>123456</"
                "nrInscricaoMunicipal><cnpj>"
                "12345678000195</cnpj><idEntidade>99</idEntidade></"
                "prestador><nrProtocolo>123"
                "</nrProtocolo></es:esConsultarSituacaoLoteRpsEnvio>");
  ConsultaSituacao("", "45");
  EXPECT_TRUE(Tem(SemAssinatura(S.XmlEnvio), "</prestador><nrLoteRps>45</nrLoteRps></es:"))
      << S.XmlEnvio;
  // The ampersand must be escaped inside the request itself, before the request as a whole is
  // escaped again for the SOAP body.
  ConsultaLote("P&1");
  EXPECT_TRUE(Tem(C->WebService().ConsultaLoteRps.XmlEnvio, "<nrProtocolo>P&amp;1</nrProtocolo>"));

  // From here to the next size check the calls lack a required value. They must end in an error
  // without reaching the service, so the count may not change.
  const size_t Antes = Recebidas().size();
  ConsultaSituacao("", "");
  // With neither key there is one error for each, the protocol's before the batch number's.
  ASSERT_EQ(S.Erros.Count(), 2u);
  EXPECT_EQ(S.Erros.PegaItem(0).Codigo, "X101");
  EXPECT_EQ(S.Erros.PegaItem(1).Codigo, "X111");
  TNFSeConsultaLoteRpsResponse& L = C->WebService().ConsultaLoteRps;
  // ConsultaLote does not set this field, and a leftover number would count as a key.
  L.NumeroLote.clear();
  ConsultaLote("");
  ASSERT_EQ(L.Erros.Count(), 2u);
  ConsultaPorRps("", "A");
  EXPECT_EQ(C->WebService().ConsultaNFSeporRps.Erros.PegaItem(0).Codigo, "X102");
  ConsultaPorNumero("");
  EXPECT_EQ(C->WebService().ConsultaNFSe.Erros.PegaItem(0).Codigo, "X108");
  Cancela("", "Motivo");
  EXPECT_EQ(C->WebService().CancelaNFSe.Erros.PegaItem(0).Codigo, "X108");
  // The number is present this time, so the error is the one for the missing reason.
  Cancela("7", "");
  EXPECT_EQ(C->WebService().CancelaNFSe.Erros.PegaItem(0).Codigo, "X110");
  EXPECT_EQ(Recebidas().size(), Antes);

  // The series asked for is B, yet nrEmissorRps goes out as 1: the request does not take it from
  // SerieRps.
  ConsultaPorRps("15", "B");
  EXPECT_TRUE(Tem(C->WebService().ConsultaNFSeporRps.XmlEnvio,
                  "<rps><nrRps>15</nrRps><nrEmissorRps>1</nrEmissorRps></rps><prestador>"));
  ConsultaPorNumero("77");
  EXPECT_TRUE(Tem(SemAssinatura(C->WebService().ConsultaNFSe.XmlEnvio),
                  "</prestador><nrNfse>77</nrNfse></es:"));
  EXPECT_EQ(Recebidas().back().SoapAction, "urn:esConsultarNfse");
}

// Follows a batch from three notes to the bytes the service receives, and the protocol back into
// the response.
TEST_F(ProvedorEquiplano, LoteEnviado) {
  Resposta(
      "<esEnviarLoteRpsResposta><protocolo><dtRecebimento>2024-03-15T11:00:00"
      "</dtRecebimento><nrProtocolo>PR9</nrProtocolo></protocolo></"
      "esEnviarLoteRpsResposta>");
  for (int I = 0; I < 3; ++I) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaEquiplano(N);
    // Set after the filling, which would otherwise put its own number back.
    N.IdentificacaoRps.Numero = std::to_string(20 + I);
    // Just the first note is snSim, so the 1 expected in the batch header has to come from that
    // note.
    N.OptanteSimplesNacional = I == 0 ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  }
  C->Emite("8", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& E = C->WebService().Emite;
  ASSERT_TRUE(E.Sucesso) << (E.Erros.Count() ? E.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(E.Protocolo, "PR9");
  EXPECT_EQ(E.Data, EncodeDate(2024, 3, 15) + EncodeTime(11, 0, 0, 0));
  // The start of the request is compared up to the number of the first RPS. The provider block
  // differs from the one in the queries: here the tag is nrCnpj and it holds
  // isOptanteSimplesNacional, while the queries use cnpj without that element.
  EXPECT_TRUE(
      Tem(E.XmlEnvio, std::string("<es:enviarLoteRpsEnvio xmlns:es=\"") + Esquema +
                          "\"><lote><nrLote>8</nrLote><qtRps>3</qtRps><nrVersaoXml>1"
                          "</nrVersaoXml><prestador><nrCnpj>12345678000195</nrCnpj>"
                          "<nrInscricaoMunicipal>123456</nrInscricaoMunicipal>"
                          "<isOptanteSimplesNacional>1</isOptanteSimplesNacional>"
                          "<idEntidade>99</idEntidade></prestador><listaRps><rps><nrRps>20"))
      << E.XmlEnvio;
  EXPECT_EQ(Vezes(E.XmlEnvio, "<rps>"), 3u);

  // The body: the operation with the version and the signed request escaped.
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, "urn:esRecepcionarLoteRps");
  EXPECT_TRUE(Tem(Pedido.Corpo, "xmlns:ser=\"http://equiplanoservico.teste/\"")) << Pedido.Corpo;
  EXPECT_TRUE(Tem(Pedido.Corpo,
                  "<ser:esRecepcionarLoteRps><ser:nrVersaoXml>1</ser:nrVersaoXml>"
                  "<ser:xml>&lt;es:enviarLoteRpsEnvio"))
      << Pedido.Corpo;
  const TArvoreXml Doc = TArvoreXml::Le(Pedido.Corpo);
  const TElementoXml Op = Doc.Raiz().FilhoLocal("Body").FilhoLocal("esRecepcionarLoteRps");
  // Parsing the body undoes one level of escaping, so the text must again be exactly the signed
  // request. The signature is then checked on what the service gets, not on the local copy.
  EXPECT_EQ(Op.FilhoLocal("xml").Texto(), E.XmlEnvio);
  Verifica(Op.FilhoLocal("xml").Texto());

  // Not the batch number: nothing goes.
  const size_t Antes = Recebidas().size();
  C->Emite("", TModoEnvioNFSe::envAutomatico, false);
  ASSERT_GE(E.Erros.Count(), 1u);
  EXPECT_EQ(E.Erros.PegaItem(0).Codigo, "X111");
  EXPECT_EQ(Recebidas().size(), Antes);
}

// Checks the signature of the request sent by each of the six operations.
TEST_F(ProvedorEquiplano, MensagensAssinadas) {
  Resposta("<r/>");
  NotaComRps("123");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  Verifica(C->WebService().Emite.XmlEnvio);
  ConsultaSituacao("1", "");
  Verifica(C->WebService().ConsultaSituacao.XmlEnvio);
  ConsultaLote("1");
  Verifica(C->WebService().ConsultaLoteRps.XmlEnvio);
  ConsultaPorRps("1", "A");
  Verifica(C->WebService().ConsultaNFSeporRps.XmlEnvio);
  ConsultaPorNumero("1");
  Verifica(C->WebService().ConsultaNFSe.XmlEnvio);
  Cancela("77", "Erro & falha");
  Verifica(C->WebService().CancelaNFSe.XmlEnvio);
  // One request for each operation: a call stopped by validation, or one that sent twice, would
  // change the count.
  EXPECT_EQ(Recebidas().size(), 6u);

  // The reason reaches the service's inner parse whole.
  const TArvoreXml Doc = TArvoreXml::Le(Recebidas().back().Corpo);
  const TElementoXml Op = Doc.Raiz().FilhoLocal("Body").FilhoLocal("esCancelarNfse");
  EXPECT_EQ(Recebidas().back().SoapAction, "urn:esCancelarNfse");
  // The reason is escaped twice on the wire, "&" to "&amp;" in the request and to "&amp;amp;" in
  // the body. The first parse undoes the outer level and this one the inner. A missing level would
  // break this parse or alter the text.
  const TArvoreXml Interno = TArvoreXml::Le(Op.FilhoLocal("xml").Texto());
  EXPECT_EQ(Interno.Raiz().FilhoLocal("dsMotivoCancelamento").Texto(), "Erro & falha");
}

// Replies.

TEST_F(ProvedorEquiplano, MensagensDeErro) {
  // When listaErros is present its errors are the ones taken, and the E3 standing beside it is
  // ignored. Without a list, the erro directly under mensagemRetorno is read.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::vector<std::string> Codigos;
  } Casos[] = {
      {"lista",
       "<mensagemRetorno><listaErros><erro><cdMensagem>E1</"
       "cdMensagem><dsMensagem>D1"
       "</dsMensagem></erro><erro><cdMensagem>E2</cdMensagem><dsMensagem>D2</"
       "dsMensagem></erro>"
       "</listaErros><erro><cdMensagem>E3</cdMensagem></erro></"
       "mensagemRetorno>",
       {"E1", "E2"}},
      {"direto",
       "<mensagemRetorno><erro><cdMensagem>E3</cdMensagem><dsMensagem>D3</"
       "dsMensagem></erro>"
       "</mensagemRetorno>",
       {"E3"}},
      {"nenhum", "", {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Resposta("<esConsultarSituacaoLoteRpsResposta>" + Caso.Corpo +
             "<nrLoteRps>45</nrLoteRps><stLote>3</stLote></"
             "esConsultarSituacaoLoteRpsResposta>");
    ConsultaSituacao("1", "");
    const TNFSeConsultaSituacaoResponse& S = C->WebService().ConsultaSituacao;
    // The response object is the same on every pass, so the exact count also shows that earlier
    // errors are cleared: two, then one, then none.
    ASSERT_EQ(S.Erros.Count(), Caso.Codigos.size());
    for (size_t I = 0; I < Caso.Codigos.size(); ++I)
      EXPECT_EQ(S.Erros.PegaItem(I).Codigo, Caso.Codigos[I]);
    EXPECT_EQ(S.Sucesso, Caso.Codigos.empty());
    // The batch number is read even when the reply carries errors.
    EXPECT_EQ(S.NumeroLote, "45");
  }
  EXPECT_EQ(C->WebService().ConsultaSituacao.Erros.Count(), 0u);

  // Empty and malformed answers.
  for (const auto& [Corpo, Codigo] : {std::pair<std::string, std::string>{"", "X201"},
                                      {"<esConsultarSituacaoLoteRpsResposta><a>", "X999"}}) {
    SCOPED_TRACE(Codigo);
    TRespostaFalsa R;
    R.MimeType = "text/xml; charset=utf-8";
    // The empty case has a Body with nothing in it, not even a return element. The other envelope
    // is well formed and just the text inside is cut short, so the failure comes from parsing the
    // inner reply.
    R.Corpo = Corpo.empty() ? "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                              "envelope/\"><soap:Body/></soap:Envelope>"
                            : "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                              "envelope/\"><soap:Body><ns1:r xmlns:ns1=\"urn:x\"><return>" +
                                  Escapa(Corpo) + "</return></ns1:r></soap:Body></soap:Envelope>";
    // R is captured by reference, so it must stay alive until the query below has been made.
    Responde([&](TOperacaoNFSe) { return R.Corpo; });
    ConsultaSituacao("1", "");
    const TNFSeConsultaSituacaoResponse& S = C->WebService().ConsultaSituacao;
    EXPECT_FALSE(S.Sucesso) << S.XmlRetorno;
    ASSERT_GE(S.Erros.Count(), 1u);
    // Looks at the last error, leaving room for others before it.
    EXPECT_EQ(S.Erros.PegaItem(S.Erros.Count() - 1).Codigo, Codigo);
  }
}

TEST_F(ProvedorEquiplano, SituacoesDoLote) {
  IVEZuNFSeXProvider& P = Provedor();
  // The position in the array is the ordinal of the situation; 0 has an empty description.
  const char* Textos[] = {"", "Lote Não Processado", "Lote Processado com Erro",
                          "Lote Processado com Aviso", "Lote Processado com Sucesso"};
  for (int Ordinal = 0; Ordinal <= 4; ++Ordinal) {
    SCOPED_TRACE(Ordinal);
    const auto Valor = static_cast<TSituacaoLoteRps>(Ordinal);
    EXPECT_EQ(P.CodificaSituacaoLoteRps(Valor), Ordinal ? std::to_string(Ordinal) : "");
    EXPECT_EQ(P.DescreveSituacaoLoteRps(Valor), Textos[Ordinal]);
    // The value 0 is written as empty text and is left out of the decoding check.
    if (Ordinal == 0) continue;
    bool Ok = false;
    EXPECT_EQ(P.DecodificaSituacaoLoteRps(Ok, std::to_string(Ordinal)), Valor);
    EXPECT_TRUE(Ok);
  }
  bool Ok = true;
  // An unknown code falls back to the situation with ordinal 1 and clears Ok, so a caller has to
  // look at Ok to tell it from a real "1".
  EXPECT_EQ(static_cast<int>(P.DecodificaSituacaoLoteRps(Ok, "9")), 1);
  EXPECT_FALSE(Ok);

  Resposta(
      "<esConsultarSituacaoLoteRpsResposta><nrLoteRps>45</"
      "nrLoteRps><stLote>9</stLote>"
      "</esConsultarSituacaoLoteRpsResposta>");
  ConsultaSituacao("1", "");
  // The raw code is kept while the description comes from the fallback: a 9 is shown as "Lote Não
  // Processado".
  EXPECT_EQ(C->WebService().ConsultaSituacao.Situacao, "9");
  EXPECT_EQ(C->WebService().ConsultaSituacao.DescSituacao, "Lote Não Processado");
}

// One continuous story: the notes 123 and 124 stay in the list from step to step, and each reply
// is matched against what the previous steps left. Reordering the blocks changes the expected
// numbers.
TEST_F(ProvedorEquiplano, NotaComposta) {
  const std::string Retornada =
      "<nfse><nrNfse>77</nrNfse><cdAutenticacao>AB12</"
      "cdAutenticacao><dtEmissaoNfs>"
      "2024-03-16T08:00:00</dtEmissaoNfs><nrRps>123</nrRps><nrEmissorRps>A</"
      "nrEmissorRps>"
      "<vlTotalRps>100.00</vlTotalRps></nfse>";
  TNotaFiscal& Nota = NotaComRps("123");
  // Joins the note's own RPS with the returned nfse; the query below has to attach the same
  // document.
  EXPECT_EQ(Equiplano().MontaXmlNFSe(Nota.XmlRps, Retornada), LeFixture("Equiplano/compNfse.xml"));

  // The batch query with one nfse of the last note: attached and saved.
  C->Configuracoes().Geral().Salvar = true;
  Resposta("<esConsultarLoteRpsResposta>" + Retornada + "</esConsultarLoteRpsResposta>");
  ConsultaLote("P1");
  const TNFSeConsultaLoteRpsResponse& L = C->WebService().ConsultaLoteRps;
  EXPECT_TRUE(L.Sucesso);
  EXPECT_EQ(L.NumeroNota, "77");
  EXPECT_EQ(L.CodigoVerificacao, "AB12");
  // The batch query keeps just the date, dropping the 08:00 of the reply. The query by RPS further
  // down keeps the time.
  EXPECT_EQ(L.Data, EncodeDate(2024, 3, 16));
  EXPECT_EQ(L.NumeroRps, "123");
  EXPECT_EQ(Nota.XmlNFSe(), LeFixture("Equiplano/compNfse.xml"));
  EXPECT_EQ(Nota.NFSe.Numero, "77");

  // Another RPS number: the response filled, nothing attached.
  TNotaFiscal& Outra = NotaComRps("124");
  ConsultaLote("P1");
  EXPECT_EQ(L.NumeroNota, "77");
  EXPECT_TRUE(Outra.XmlNFSe().empty());

  // A list of three whose first matches: one summary, one note attached.
  const auto Entrada = [](const char* Numero, const char* Rps) {
    return std::string("<nfse><nrNfse>") + Numero + "</nrNfse><cdAutenticacao>C" + Numero +
           "</cdAutenticacao><dtEmissaoNfs>2024-03-16T08:00:00</"
           "dtEmissaoNfs><nrRps>" +
           Rps + "</nrRps></nfse>";
  };
  Resposta("<esConsultarLoteRpsResposta><listaNfse>" + Entrada("80", "124") + Entrada("81", "123") +
           Entrada("82", "999") + "</listaNfse></esConsultarLoteRpsResposta>");
  ConsultaLote("P1");
  ASSERT_EQ(L.Resumos.Count(), 1u);
  EXPECT_EQ(L.Resumos.PegaItem(0).NumeroNota, "80");
  EXPECT_EQ(Outra.NFSe.Numero, "80");
  // Entry 81 names RPS 123, which is Nota's, yet Nota keeps 77: the entries after the first are
  // not taken up.
  EXPECT_EQ(Nota.NFSe.Numero, "77");
  // A reply whose list is empty is an error and not a success without notes.
  Resposta("<esConsultarLoteRpsResposta><listaNfse/></esConsultarLoteRpsResposta>");
  ConsultaLote("P1");
  ASSERT_EQ(L.Erros.Count(), 1u);
  EXPECT_EQ(L.Erros.PegaItem(0).Codigo, "X203");

  // The query by RPS: its values and the cancellation.
  Resposta(
      "<esConsultarNfsePorRpsResposta><nfse><nrNfse>90</"
      "nrNfse><cdAutenticacao>K"
      "</cdAutenticacao><dtEmissaoNfs>2024-03-16T08:00:00</"
      "dtEmissaoNfs><nrRps>124</nrRps>"
      "<cancelamento><dtCancelamento>2024-03-20T09:00:00</"
      "dtCancelamento><dsCancelamento>"
      "Erro</dsCancelamento></cancelamento></nfse></"
      "esConsultarNfsePorRpsResposta>");
  ConsultaPorRps("124", "A");
  const TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  EXPECT_EQ(R.NumeroNota, "90");
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 16) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(R.Cancelamento().DataHora, EncodeDate(2024, 3, 20) + EncodeTime(9, 0, 0, 0));
  EXPECT_EQ(R.Cancelamento().Motivo, "Erro");
  // Found through RPS 124, the note's number goes from 80 to 90; a later query replaces what an
  // earlier one attached.
  EXPECT_EQ(Outra.NFSe.Numero, "90");

  // The cancellation.
  Resposta(
      "<esCancelarNfseResposta><sucesso>true</"
      "sucesso><dtCancelamento>2024-03-21T10:00:00"
      "</dtCancelamento></esCancelarNfseResposta>");
  Cancela("90", "Erro");
  const TNFSeCancelaNFSeResponse& Canc = C->WebService().CancelaNFSe;
  EXPECT_TRUE(Canc.Sucesso);
  // The service's answer is kept as text, so it is compared with "true" and not with a boolean.
  EXPECT_EQ(Canc.RetCancelamento().Sucesso, "true");
  EXPECT_EQ(Canc.RetCancelamento().DataHora, EncodeDate(2024, 3, 21) + EncodeTime(10, 0, 0, 0));
}

TEST_F(ProvedorEquiplano, ConsultaPorNumero) {
  TNotaFiscal& Nota = NotaComRps("123");
  // Mixes the shapes the reader has to tell apart: an empty list, an nfse holding its fields
  // directly, and two with a second nfse inside.
  Resposta(
      "<esConsultarNfseResposta><listaNfse/><nfse><nrNfse>1</nrNfse></nfse>"
      "<nfse><nfse><nrNfse>77</nrNfse><nrRps>123</nrRps></nfse></nfse>"
      "<nfse><nfse><nrNfse>78</nrNfse><nrRps>500</nrRps></nfse></nfse>"
      "</esConsultarNfseResposta>");
  ConsultaPorNumero("77");
  const TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Erros.Count(), 0u);
  // One note existed. The nested 77 matches its RPS 123 and updates it, while 78 names RPS 500,
  // which no note has, and is added. The nfse without an inner one adds nothing. Note 78 is taken
  // although 77 was asked for, so the reply is not filtered by number.
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(Nota.NFSe.Numero, "77");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "78");
  EXPECT_EQ(Recebidas().back().SoapAction, "urn:esConsultarNfse");

  // The same empty list is harmless beside notes, as above, but on its own it gives X203.
  Resposta("<esConsultarNfseResposta><listaNfse/></esConsultarNfseResposta>");
  ConsultaPorNumero("77");
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X203");
}

// Uses a registry holding just this provider, so problems reported here belong to its profile. The
// registry is declared before C, which keeps a pointer to it, and so is destroyed after it.
TEST(RegistroEquiplano, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proEquiplano,
                    FabricaDe<TVEZuNFSeProviderEquiplano>(&PerfilEquiplano()));
  TVEZuNFSeX C(&Registro);
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // problems found.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteEquiplano
}  // namespace
