/*
 * Tests the EL provider through a fixture that picks the municipality, builds a known note and
 * answers each SOAP operation with canned text. The tests follow a note's path: writing the RPS,
 * reading it back, sending it in a batch, then querying and cancelling. Emission runs inside a
 * session, so an opening call must yield an identifier before the batch goes out, and a closing
 * call follows. Requests and status changes pile up in the fixture in order, so a test that acts
 * more than once compares only the part added since its last step. Exact documents are compared
 * with fixture files.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/EL/EL.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEL {

using O = TOperacaoNFSe;
namespace fs = std::filesystem;

// Binary mode keeps line endings as stored, so comparisons are byte for byte. A file that can't be
// opened yields an empty string rather than an error, and the comparison that follows then fails.
std::string LeArquivo(const fs::path& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

// The root folder comes from a macro set by the build, so the tests don't depend on the working
// directory.
std::string LeFixture(const std::string& Nome) {
  return LeArquivo(fs::path(KV_PASTA_FIXTURES) / "nfse/EL" / Nome);
}

// The SOAP answer of an operation whose body holds Conteudo.
std::string Resposta(const std::string& Conteudo) {
  // Conteudo is pasted in unescaped, so callers must pass well-formed XML and do their own
  // escaping.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<ns:resposta xmlns:ns=\"http://elservico.teste/\">" +
         Conteudo + "</ns:resposta></s:Body></s:Envelope>";
}

// An answer with an empty message list: it reports no error and carries no data.
const std::string SemMensagens = "<return><mensagens></mensagens></return>";

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t Conta(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

bool Contem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}

// The last step of the request's path: the operation's key in the table.
std::string Operacao(const TRequisicaoRecebida& R) { return R.Caminho.substr(R.Caminho.rfind('/') + 1); }

// Fixture shared by the tests below. GoogleTest builds a new one for each TEST_F, so statuses
// don't leak between tests, though they do add up within one.
class EL : public TBancadaABRASF {
protected:
  // Must run before anything that uses the provider. The CNPJ is given with punctuation on purpose
  // of the checks below: the requests are expected to carry it as 12345678000195. Params holds the
  // provider's extra settings, and a test that varies them calls this again for each case.
  void Prepara(const std::string& Params = "") {
    Municipio("EL", "1.00", false, true, Params);
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.WSSenha = "s3nh@";
    C->OnStatusChange = [this] { Status.push_back(C->Status()); };
  }
  // Adds a note to the component's list and returns a reference to it, so a test can alter the
  // note in place before writing or sending it. The amounts agree with each other: one item of 100
  // at 5 percent gives an ISS of 5. The default number, 123, is the one the canned query answers
  // refer to.
  TNotaFiscal& Nota(const std::string& Numero = "123") {
    TNotaFiscal& N = NovaNota();
    TNFSe& F = N.NFSe;
    F.IdentificacaoRps.Numero = Numero;
    F.Prestador.RazaoSocial = "Empresa Teste";
    TEndereco& E = F.Prestador.Endereco;
    E.Endereco = "Av Central";
    E.Numero = "100";
    E.Bairro = "Centro";
    E.CodigoMunicipio = "3550308";
    E.xMunicipio = "Sao Paulo";
    E.UF = "SP";
    // The postal code and phone keep their punctuation here; the round-trip test expects only
    // their digits to come back.
    E.CEP = "01002-000";
    F.Prestador.Contato.Telefone = "(11) 3456-7890";
    F.Prestador.Contato.Email = "fiscal@empresa.teste";
    F.Tomador.Endereco.xMunicipio = "Sao Paulo";
    F.Tomador.Contato.Email = "cliente@exemplo.com";
    F.OutrasInformacoes = "Obs";
    F.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    F.Servico.Valores.ValorIss = 5;
    F.Servico.Valores.ValorLiquidoNfse = 100;
    TItemServicoCollectionItem& It = F.Servico.ItemServico.AdicionaItem();
    It.CodLCServ = "01.01";
    It.CodServ = "0101";
    It.Quantidade = 1;
    It.Descricao = "Manutenção de sistemas";
    It.Aliquota = 5;
    It.ValorTotal = 100;
    It.ValorISS = 5;
    return N;
  }
  // Returns the note even when reading fails, because the fatal ASSERT macros can't be used in a
  // function that returns a value. A failure is recorded and the caller's own checks then run on
  // whatever was read.
  TNFSe Le(const std::string& Xml, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Lido;
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Lido));
    if (Tipo) *Tipo = Lido;
    return Lida;
  }
  // The cast is to a reference, so a provider of another class throws std::bad_cast instead of
  // giving a null pointer.
  TVEZuNFSeProviderEL& ProvedorEL() { return dynamic_cast<TVEZuNFSeProviderEL&>(Provedor()); }
  // Each operation answered as the table gives; the others with an empty return.
  void RespondeSessao(const std::string& Abertura, const std::string& Lote) {
    // Captures by value because the handler runs after this method has returned, when the string
    // arguments may be gone.
    Responde([=](O Servico) {
      if (Servico == O::opAbrirSessao) return Resposta(Abertura);
      if (Servico == O::opRecepcionar) return Resposta(Lote);
      return Resposta(SemMensagens);
    });
  }
  // Lists every request received since the test began, oldest first, so after a second emission
  // the first one's operations are still at the front.
  std::vector<std::string> Operacoes() const {
    std::vector<std::string> R;
    for (const TRequisicaoRecebida& Req : Recebidas()) R.push_back(Operacao(Req));
    return R;
  }

  // Filled by the callback set in Prepara, one entry per status change, in order.
  std::vector<int> Status;
};

// The session's identifier is the bare text of the return element. Tests look for HASH-1 in later
// requests to prove that it was passed on.
const std::string Abertura = "<return>HASH-1</return>";
const std::string LoteRecebido =
    "<return><mensagens></mensagens><numeroLote>45</numeroLote>"
    "<numeroProtocolo>P1</numeroProtocolo><dataRecebimento>2024-03-15T10:20:30</dataRecebimento>"
    "</return>";

// Writer.

TEST_F(EL, Rps) {
  // The Id joins number and series and pads them on the left with zeros to 15 characters: 123 with
  // series A gives 00000000000123A.
  Prepara();
  TNotaFiscal& N = Nota();
  EXPECT_EQ(Rps(N.NFSe), LeFixture("Rps.xml"));
  EXPECT_EQ(N.NFSe.InfID.ID, "00000000000123A");
}

TEST_F(EL, RpsVariantes) {
  Prepara();
  // Each case changes a fresh note, then lists fragments the XML must hold and fragments it must
  // not. The lambdas capture nothing, which is what lets them convert to the plain function
  // pointer Muda.
  const struct {
    const char* Caso;
    void (*Muda)(TNFSe&);
    std::vector<std::string> Presentes, Ausentes;
  } Casos[] = {
      {"RPS 1 sem série",
       [](TNFSe& F) {
         // Without a series the number alone is padded, so the Id still has 15 characters:
         // fourteen zeros and a 1.
         F.IdentificacaoRps.Numero = "1";
         F.IdentificacaoRps.Serie.clear();
       },
       {"<Id>000000000000001</Id>"},
       {}},
      {"tomador de 12 dígitos",
       [](TNFSe& F) { F.Tomador.IdentificacaoTomador.CpfCnpj = "123456789012"; },
       {"<CpfCnpj>123456789012</CpfCnpj><IndicacaoCpfCnpj>2</IndicacaoCpfCnpj>"},
       {}},
      {"municípios vazios",
       [](TNFSe& F) {
         // Two empty codes count as the same municipality, which gives LocalPrestacao 2, and the
         // element for the empty service code is left out. The next case sets 3304557 against the
         // provider's 3550308 and expects 1.
         F.Servico.CodigoMunicipio.clear();
         F.Prestador.Endereco.CodigoMunicipio.clear();
       },
       {"<LocalPrestacao>2</LocalPrestacao>"},
       {"<CodigoMunicipioPrestacao>"}},
      {"municípios diferentes", [](TNFSe& F) { F.Servico.CodigoMunicipio = "3304557"; },
       {"<LocalPrestacao>1</LocalPrestacao>"},
       {}},
      {"intermediário e RPS substituído",
       [](TNFSe& F) {
         // The intermediary's CNPJ must come out as digits only. The replaced RPS uses the same Id
         // rule, 77 with B giving 00000000000077B, and the expected text also pins its place
         // between Valores and Observacao.
         F.Intermediario.RazaoSocial = "Intermediaria";
         F.Intermediario.Identificacao.CpfCnpj = "11.222.333/0001-81";
         F.RpsSubstituido.Numero = "77";
         F.RpsSubstituido.Serie = "B";
       },
       {"<IntermediarioServico><RazaoSocial>Intermediaria</RazaoSocial><CpfCnpj>11222333000181"
        "</CpfCnpj><IndicacaoCpfCnpj>2</IndicacaoCpfCnpj></IntermediarioServico>",
        "</Valores><RpsSubstituido><Id>00000000000077B</Id></RpsSubstituido><Observacao>"},
       {}},
      {"valores zerados",
       [](TNFSe& F) {
         // Zero is treated differently by field: the service amount is still written, with four
         // decimals, while the deduction disappears.
         F.Servico.Valores.ValorServicos = 0;
         F.Servico.Valores.ValorDeducoes = 0;
       },
       {"<ValorServicos>0.0000</ValorServicos>"},
       {"<ValorDeducoes>"}},
      {"alíquota fracionária", [](TNFSe& F) { F.Servico.ItemServico.PegaItem(0).Aliquota = 0.05; },
       {"<Aliquota>0.0500</Aliquota>"},
       {}},
      {"outras retenções", [](TNFSe& F) { F.Servico.Valores.OutrasRetencoes = 1.5; },
       {"<ValorOutrasRetencoes>1.5000</ValorOutrasRetencoes>"},
       {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TNotaFiscal& N = Nota();
    Caso.Muda(N.NFSe);
    const std::string Xml = Rps(N.NFSe);
    for (const std::string& P : Caso.Presentes) EXPECT_TRUE(Contem(Xml, P)) << Xml;
    for (const std::string& A : Caso.Ausentes) EXPECT_FALSE(Contem(Xml, A)) << Xml;
  }
  // Control case: an unchanged note has neither optional block, so the ones found above came from
  // the case's own change.
  TNotaFiscal& Fixture = Nota();
  const std::string Xml = Rps(Fixture.NFSe);
  EXPECT_FALSE(Contem(Xml, "<IntermediarioServico>"));
  EXPECT_FALSE(Contem(Xml, "<RpsSubstituido>"));
}

TEST_F(EL, CodigoDoItem) {
  // The same input, 0101, is written unchanged by default and as 1.01 when the parameter is set:
  // the leading zero goes and a dot separates the parts.
  const struct {
    const char *Params, *Codigo, *Esperado;
  } Casos[] = {{"", "0101", "0101"}, {"NaoFormatarItemServico:1", "0101", "1.01"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    // Repeated for each case because the parameters are handed over when the municipality is
    // selected.
    Prepara(Caso.Params);
    TNotaFiscal& N = Nota();
    N.NFSe.Servico.ItemServico.PegaItem(0).CodLCServ = Caso.Codigo;
    EXPECT_TRUE(Contem(Rps(N.NFSe), std::string("<CodigoServico116>") + Caso.Esperado +
                                        "</CodigoServico116>"));
  }
}

TEST_F(EL, CinquentaEUmItens) {
  Prepara();
  TNotaFiscal& N = Nota();
  // Starts at 1 because Nota already added an item, so 50 copies bring the total to 51.
  for (int I = 1; I < 51; ++I) N.NFSe.Servico.ItemServico.AdicionaItem() = N.NFSe.Servico.ItemServico.PegaItem(0);
  std::string Xml, Alertas;
  // Going over the limit is an alert and not a failure: generation returns true, all 51 items are
  // written and the message about the maximum of 50 appears once.
  ASSERT_TRUE(Provedor().GeraXmlRps(N.NFSe, Xml, Alertas));
  EXPECT_EQ(Conta(Xml, "<Servico>"), 51u);
  EXPECT_EQ(Conta(Alertas, "Máximo 50"), 1u) << Alertas;
}

// Reader.

TEST_F(EL, LeituraDeObservacaoEServicos) {
  Prepara();
  // Left open on purpose of reuse: each call below appends its own Observacao and the closing
  // tags.
  const std::string Nfse = "<notasFiscais><Nfse><Id>X</Id>";
  TTipoXmlNFSe Tipo;
  EXPECT_EQ(Le(Nfse + "<Observacao>Texto</Observacao></Nfse></notasFiscais>", &Tipo).OutrasInformacoes,
            "Texto");
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  // The observation may be direct text or nested in an element of the same name. In the nested
  // form a semicolon stands for a line break and is read as CR LF.
  EXPECT_EQ(Le(Nfse + "<Observacao><Observacao>a;b</Observacao></Observacao></Nfse></notasFiscais>")
                .OutrasInformacoes,
            "a\r\nb");
  // This local hides the fixture's Rps method for the rest of the test. The totals checked below
  // are derived by the reader: 2 x 10.5 = 21 for the item, 21 - 1 = 20 for the tax base, and 1 + 2
  // = 3 for the federal retentions.
  const TNFSe Rps = Le(
      "<Rps><Observacao>Texto</Observacao><Servicos><Servico><CodigoServico116>0101"
      "</CodigoServico116><Quantidade>2</Quantidade><ValorServico>10.5</ValorServico>"
      "<Descricao>x;y</Descricao></Servico></Servicos><Valores><ValorServicos>21</ValorServicos>"
      "<ValorDeducoes>1</ValorDeducoes><ValorPis>1</ValorPis><ValorIr>2</ValorIr>"
      "<OutrasRetencoes>3</OutrasRetencoes></Valores></Rps>",
      &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Rps.OutrasInformacoes, "Texto");
  // Fatal, because the next line takes the first item.
  ASSERT_EQ(Rps.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& It = Rps.Servico.ItemServico.PegaItem(0);
  EXPECT_DOUBLE_EQ(It.ValorUnitario, 10.5);
  EXPECT_DOUBLE_EQ(It.ValorTotal, 21);
  EXPECT_EQ(It.Descricao, "x\r\ny");
  // The list code is taken from the item and formatted: 0101 becomes 01.01.
  EXPECT_EQ(Rps.Servico.ItemListaServico, "01.01");
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.BaseCalculo, 20);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.OutrasRetencoes, 3);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.ValorTotalNotaFiscal, 21);
}

TEST_F(EL, SituacaoDoLote) {
  Prepara();
  const struct {
    const char *Codigo, *Descricao;
    bool Ok;
  } Casos[] = {{"1", "Lote Não Processado", true},       {"2", "Lote Processado com Erro", true},
               {"3", "Lote Processado com Aviso", true}, {"4", "Lote Processado com Sucesso", true},
               {"9", "Lote Não Processado", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    // Starts as the opposite of the expected result, so the check passes only if the decoder
    // really sets it.
    bool Ok = !Caso.Ok;
    const TSituacaoLoteRps Valor = Provedor().DecodificaSituacaoLoteRps(Ok, Caso.Codigo);
    EXPECT_EQ(Ok, Caso.Ok);
    EXPECT_EQ(Provedor().DescreveSituacaoLoteRps(Valor), Caso.Descricao);
    // An unknown code such as 9 falls back to the "not processed" value, which encodes as 1, so
    // only known codes can make the trip back.
    if (Caso.Ok) {
      EXPECT_EQ(Provedor().CodificaSituacaoLoteRps(Valor), Caso.Codigo);
    }
  }
  // Values for which this provider has no code are encoded as an empty string.
  EXPECT_EQ(Provedor().CodificaSituacaoLoteRps(TSituacaoLoteRps::sLoteNaoRecebido), "");
  EXPECT_EQ(Provedor().CodificaSituacaoTributaria(TnfseSituacaoTributaria::stSubstituicao), "");
  EXPECT_EQ(Provedor().DescreveSituacaoTributaria(TnfseSituacaoTributaria::stRetencao), "Retido");
  EXPECT_EQ(Provedor().CodificaRegimeEspecialTributacao(
                TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP),
            "6");
}

// What the writer writes reads back the same.
TEST_F(EL, RpsIdaEVolta) {
  Prepara();
  TNotaFiscal& N = Nota();
  TNFSe& F = N.NFSe;
  F.Servico.Valores.OutrasRetencoes = 1.5;
  F.Servico.Valores.ValorPis = 0.65;
  F.Tomador.Contato.Telefone = "1133334444";
  F.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
  F.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  F.IdentificacaoRps.Tipo = TTipoRps::trNFConjugada;
  const TNFSe L = Le(Rps(F));
  // When an RPS is read, its Id lands in the verification code.
  EXPECT_EQ(L.CodigoVerificacao, F.InfID.ID);
  EXPECT_EQ(L.IdentificacaoRps.Numero, F.IdentificacaoRps.Numero);
  EXPECT_EQ(L.IdentificacaoRps.Serie, F.IdentificacaoRps.Serie);
  EXPECT_EQ(L.IdentificacaoRps.Tipo, F.IdentificacaoRps.Tipo);
  // Compared with a tolerance because the date is a floating-point value that has been through
  // text.
  EXPECT_NEAR(L.DataEmissao, F.DataEmissao, 1e-6);
  EXPECT_EQ(L.OutrasInformacoes, F.OutrasInformacoes);
  EXPECT_EQ(L.NaturezaOperacao, F.NaturezaOperacao);
  EXPECT_EQ(L.RegimeEspecialTributacao, F.RegimeEspecialTributacao);
  EXPECT_EQ(L.OptanteSimplesNacional, F.OptanteSimplesNacional);
  EXPECT_EQ(L.IncentivadorCultural, F.IncentivadorCultural);
  EXPECT_EQ(L.Servico.Valores.IssRetido, F.Servico.Valores.IssRetido);
  // Takes the note read first and the original second. Only the original's postal code and phone
  // are stripped, since the text that was read must already hold bare digits: 01002-000 comes back
  // as 01002000.
  const auto ConfereParte = [](const TEndereco& A, const TEndereco& B, const TContato& CA,
                               const TContato& CB) {
    EXPECT_EQ(A.Endereco, B.Endereco);
    EXPECT_EQ(A.Numero, B.Numero);
    EXPECT_EQ(A.Bairro, B.Bairro);
    EXPECT_EQ(A.CodigoMunicipio, B.CodigoMunicipio);
    EXPECT_EQ(A.xMunicipio, B.xMunicipio);
    EXPECT_EQ(A.UF, B.UF);
    EXPECT_EQ(A.CEP, SomenteDigitos(B.CEP));
    EXPECT_EQ(CA.Email, CB.Email);
    EXPECT_EQ(CA.Telefone, SomenteDigitos(CB.Telefone));
  };
  ConfereParte(L.Prestador.Endereco, F.Prestador.Endereco, L.Prestador.Contato, F.Prestador.Contato);
  ConfereParte(L.Tomador.Endereco, F.Tomador.Endereco, L.Tomador.Contato, F.Tomador.Contato);
  EXPECT_EQ(L.Prestador.RazaoSocial, F.Prestador.RazaoSocial);
  EXPECT_EQ(L.Prestador.IdentificacaoPrestador.CpfCnpj, F.Prestador.IdentificacaoPrestador.CpfCnpj);
  EXPECT_EQ(L.Prestador.IdentificacaoPrestador.InscricaoMunicipal,
            F.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  EXPECT_EQ(L.Tomador.RazaoSocial, F.Tomador.RazaoSocial);
  EXPECT_EQ(L.Tomador.IdentificacaoTomador.CpfCnpj, F.Tomador.IdentificacaoTomador.CpfCnpj);
  ASSERT_EQ(L.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem &A = L.Servico.ItemServico.PegaItem(0),
                                   &B = F.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(A.CodLCServ, B.CodLCServ);
  EXPECT_EQ(A.CodServ, B.CodServ);
  EXPECT_DOUBLE_EQ(A.Quantidade, B.Quantidade);
  EXPECT_EQ(A.Descricao, "Manutencao de sistemas");  // written without accents
  // The rate goes in as the percentage 5, is written as a fraction and isn't scaled back on
  // reading. A rate already given as 0.05 is written unchanged, as the variants test shows.
  EXPECT_DOUBLE_EQ(A.Aliquota, 0.05);
  EXPECT_DOUBLE_EQ(A.ValorTotal, B.ValorTotal);
  EXPECT_DOUBLE_EQ(A.ValorISS, B.ValorISS);
  const TValores &VA = L.Servico.Valores, &VB = F.Servico.Valores;
  EXPECT_DOUBLE_EQ(VA.ValorServicos, VB.ValorServicos);
  EXPECT_DOUBLE_EQ(VA.ValorIss, VB.ValorIss);
  EXPECT_DOUBLE_EQ(VA.ValorPis, VB.ValorPis);
  EXPECT_DOUBLE_EQ(VA.ValorLiquidoNfse, VB.ValorLiquidoNfse);
  EXPECT_DOUBLE_EQ(VA.OutrasRetencoes, VB.OutrasRetencoes);
}

// Sessions and emission.

TEST_F(EL, EmissaoEmSessao) {
  Prepara();
  // Both save options are on so that there are files to search for secrets at the end of the test.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  Nota();
  Nota("124");
  RespondeSessao(Abertura, LoteRecebido);
  C->Emite("45", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  // The streamed text is evaluated only when the assertion fails, so the first error isn't fetched
  // from an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Protocolo, "P1");
  // The identifier can still be read after the session has been closed.
  EXPECT_EQ(ProvedorEL().HashIdentificador(), "HASH-1");
  ASSERT_EQ(Operacoes(), (std::vector<std::string>{"AbrirSessao", "Recepcionar", "FecharSessao"}));
  const std::vector<TRequisicaoRecebida> Req = Recebidas();
  for (const TRequisicaoRecebida& Uma : Req) {
    EXPECT_EQ(Uma.SoapAction, "");
    EXPECT_TRUE(Contem(Uma.Corpo, "xmlns:el=\"http://elservico.teste/el-issonline/\"")) << Uma.Corpo;
  }
  EXPECT_TRUE(Contem(Req[0].Corpo,
                     "<el:autenticarContribuinte><identificacaoPrestador>12345678000195"
                     "</identificacaoPrestador><senha>s3nh@</senha></el:autenticarContribuinte>"))
      << Req[0].Corpo;
  // The batch travels as text inside a CDATA section and must match the fixture byte for byte,
  // next to the identifier obtained by the first request.
  EXPECT_TRUE(Contem(Req[1].Corpo,
                     "<el:EnviarLoteRpsEnvio><identificacaoPrestador>12345678000195"
                     "</identificacaoPrestador><hashIdentificador>HASH-1</hashIdentificador>"
                     "<arquivo><![CDATA[" +
                         LeFixture("LoteRps.xml") + "]]></arquivo></el:EnviarLoteRpsEnvio>"))
      << Req[1].Corpo;
  EXPECT_TRUE(Contem(Req[2].Corpo, "<el:finalizarSessao><hashIdentificador>HASH-1"
                                   "</hashIdentificador></el:finalizarSessao>"))
      << Req[2].Corpo;
  // Three rounds of four, one per request: the operation's own status, sending, processing, idle.
  // The component therefore passes through idle twice before the emission is over.
  EXPECT_EQ(Status, (std::vector<int>{StatusAbrindoSessao, StatusEnviando, StatusProcessando,
                                      StatusOcioso, StatusEmitindo, StatusEnviando,
                                      StatusProcessando, StatusOcioso, StatusFechandoSessao,
                                      StatusEnviando, StatusProcessando, StatusOcioso}));

  // The password and the session's identifier stay out of the saved files and the log.
  bool AchouAbertura = false;
  for (const auto& Arquivo : fs::recursive_directory_iterator(FPasta / "salvar")) {
    if (!Arquivo.is_regular_file()) continue;
    const std::string Conteudo = LeArquivo(Arquivo.path());
    SCOPED_TRACE(Arquivo.path().string());
    EXPECT_FALSE(Contem(Conteudo, "s3nh@"));
    EXPECT_FALSE(Contem(Conteudo, "HASH-1"));
    // The saved opening request keeps its senha element but with the content removed, so the file
    // stays well-formed.
    if (Arquivo.path().filename().string().ends_with("-abr-ses.xml")) {
      AchouAbertura = true;
      EXPECT_TRUE(Contem(Conteudo, "<senha></senha>")) << Conteudo;
    }
  }
  // Without this check the loop above would also pass if no opening request had been saved.
  EXPECT_TRUE(AchouAbertura);
  for (const std::string& Linha : Log) {
    EXPECT_FALSE(Contem(Linha, "s3nh@")) << Linha;
    EXPECT_FALSE(Contem(Linha, "HASH-1")) << Linha;
  }
}

TEST_F(EL, SessaoQueNaoAbre) {
  // An empty batch number stops before any request. A refusal leaves only the opening request,
  // with the service's message and no code. A plain http address ends in X999 with nothing
  // received. In none of them is a batch sent or a close attempted, as there is no session.
  const struct {
    const char* Caso;
    std::string Lote, Abertura, Endereco, Codigo, Descricao;
    std::vector<std::string> Enviadas;
  } Casos[] = {
      {"lote vazio", "", Abertura, "", "X111", "Número do Lote não informado.", {}},
      {"recusada", "45", "<return><mensagens><mensagens>Senha inválida</mensagens></mensagens></return>",
       "", "", "Senha inválida", {"AbrirSessao"}},
      {"sem https", "45", Abertura, "http://127.0.0.1:9/AbrirSessao", "X999", "", {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    Prepara();
    Nota();
    RespondeSessao(Caso.Abertura, LoteRecebido);
    // Replaces the address in both environments, so the case holds whichever one is active.
    if (!Caso.Endereco.empty())
      for (TWebserviceInfo* Info : {&Provedor().PegaConfigWebServices().Producao,
                                    &Provedor().PegaConfigWebServices().Homologacao})
        *Info->Endereco(O::opAbrirSessao) = Caso.Endereco;
    // Requests from earlier cases stay in the list, so only those after this point belong to the
    // current one.
    const size_t Antes = Recebidas().size();
    C->Emite(Caso.Lote, TModoEnvioNFSe::envLoteAssincrono, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_FALSE(R.Sucesso);
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    // An empty description in the table means that the text isn't checked.
    if (!Caso.Descricao.empty()) {
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Descricao);
    }
    std::vector<std::string> Enviadas;
    const std::vector<TRequisicaoRecebida> Todas = Recebidas();
    for (size_t I = Antes; I < Todas.size(); ++I) Enviadas.push_back(Operacao(Todas[I]));
    EXPECT_EQ(Enviadas, Caso.Enviadas);
    // A failed opening must still bring the component back to idle.
    EXPECT_EQ(C->Status(), StatusOcioso);
  }
}

// The session is closed whatever happens to the batch between.
TEST_F(EL, SessaoFechadaQuandoOLoteFalha) {
  Prepara();
  // Six notes, one over the limit of five. The batch is refused before sending, so the opening and
  // closing requests stand alone with nothing between them.
  for (int I = 0; I < 6; ++I) Nota(std::to_string(100 + I));
  RespondeSessao(Abertura, LoteRecebido);
  C->Emite("45", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_TRUE(Contem(R.Erros.PegaItem(0).Descricao, "máximo de 5"));
  EXPECT_EQ(Operacoes(), (std::vector<std::string>{"AbrirSessao", "FecharSessao"}));

  // Back to a single note, so that this time the batch is sent and it is the service that fails,
  // with a SOAP fault.
  C->NotasFiscais().Clear();
  Nota();
  Responde([](O Servico) {
    if (Servico == O::opAbrirSessao) return Resposta(Abertura);
    if (Servico == O::opRecepcionar)
      return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<s:Body><s:Fault><faultcode>s:Server</faultcode><faultstring>Falhou"
                         "</faultstring></s:Fault></s:Body></s:Envelope>");
    return Resposta(SemMensagens);
  });
  C->Emite("46", TModoEnvioNFSe::envLoteAssincrono, false);
  EXPECT_FALSE(C->WebService().Emite.Sucesso);
  const std::vector<std::string> Todas = Operacoes();
  // The first emission left two entries at the front, so only the last three are compared.
  EXPECT_EQ(std::vector<std::string>(Todas.end() - 3, Todas.end()),
            (std::vector<std::string>{"AbrirSessao", "Recepcionar", "FecharSessao"}));
}

TEST_F(EL, DescricaoComFimDeCData) {
  Prepara();
  // Written raw, this description would end the CDATA section that carries the batch and cut the
  // document short.
  Nota().NFSe.Servico.ItemServico.PegaItem(0).Descricao = "a]]>b";
  RespondeSessao(Abertura, LoteRecebido);
  C->Emite("45", TModoEnvioNFSe::envLoteAssincrono, false);
  // Index 1 is the batch, as index 0 is the session's opening.
  const std::string Corpo = Recebidas().at(1).Corpo;
  const TArvoreXml Doc = TArvoreXml::Le(Corpo);
  const TElementoXml Arquivo = Doc.Raiz().LocalizaLocal("arquivo");
  ASSERT_TRUE(Arquivo);
  // The parser gives back the CDATA content without decoding it, so the inner document's own
  // escape, &gt;, is still visible.
  EXPECT_TRUE(Contem(Arquivo.Texto(), "<Descricao>a]]&gt;b</Descricao>")) << Arquivo.Texto();
}

// Queries and cancellation.

TEST_F(EL, ConsultaSituacao) {
  Prepara();
  // A situation code the provider doesn't know, 9, doesn't make the query fail: it succeeds with
  // the fallback description.
  const struct {
    const char *Situacao, *Descricao;
  } Casos[] = {{"3", "Lote Processado com Aviso"}, {"9", "Lote Não Processado"}};
  TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Situacao);
    // Capturing by reference works here because the query runs within the same turn of the loop.
    Responde([&](O) {
      return Resposta(std::string("<return><numeroLote>45</numeroLote><situacaoLoteRps>") +
                      Caso.Situacao + "</situacaoLoteRps></return>");
    });
    R.Protocolo = "P1";
    C->ProvedorSelecionado().ConsultaSituacao();
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.NumeroLote, "45");
    EXPECT_EQ(R.DescSituacao, Caso.Descricao);
  }
  EXPECT_TRUE(Contem(Recebidas().back().Corpo,
                     "<el:ConsultarSituacaoLoteRpsEnvio><identificacaoPrestador>12345678000195"
                     "</identificacaoPrestador><numeroProtocolo>P1</numeroProtocolo>"
                     "</el:ConsultarSituacaoLoteRpsEnvio>"));
  // Without a protocol the query must stop with X101 and send nothing, which the unchanged request
  // count proves.
  const size_t Antes = Recebidas().size();
  R.Protocolo.clear();
  C->ProvedorSelecionado().ConsultaSituacao();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X101");
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(EL, ConsultaLote) {
  // Refers to RPS 999, which no loaded note has; the second entry refers to 123, the number Nota
  // gives.
  const std::string Entrada1 =
      "<nfeRpsNotaFiscal><idNota>ID0</idNota><numero>54</numero><rpsNumero>999</rpsNumero>"
      "</nfeRpsNotaFiscal>";
  const std::string Entrada2 =
      "<nfeRpsNotaFiscal><idNota>ID1</idNota><numero>55</numero><rpsNumero>123</rpsNumero>"
      "<situacao>1</situacao><dataProcessamento>2024-03-16T08:00:00</dataProcessamento>"
      "</nfeRpsNotaFiscal>";
  // Resumos shows how far the list is read. It stops at the first entry that matches a loaded
  // note: two summaries when the match comes second, one when it comes first. With no notes
  // loaded, nothing is summarised and no error arises; with notes but no entries, the error is
  // X203.
  const struct {
    const char* Caso;
    std::string Lista;
    bool ComNotas;
    size_t Resumos;
    std::string Erro, Numero;
  } Casos[] = {
      {"segunda confere", Entrada1 + Entrada2, true, 2, "", "55"},
      {"primeira confere", Entrada2 + Entrada1, true, 1, "", "55"},
      {"sem entradas", "", true, 0, "X203", ""},
      {"sem notas", Entrada2, false, 0, "", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    Prepara();
    C->NotasFiscais().Clear();
    if (Caso.ComNotas) {
      TNotaFiscal& N = Nota();
      // Stored before the extra item is added, so this text holds a single item. The final count
      // of 1 shows that the items were replaced and not merged.
      N.XmlRps = Rps(N.NFSe);
      // The note's items give way to the document's.
      N.NFSe.Servico.ItemServico.AdicionaItem().Descricao = "Outro";
    }
    Responde([&](O) {
      return Resposta("<return><notasFiscais><idNota>G</idNota><rpsNumero>7</rpsNumero>" +
                      Caso.Lista + "</notasFiscais></return>");
    });
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "P1";
    C->ProvedorSelecionado().ConsultaLoteRps();
    // The fields directly under the list go to the response itself, apart from those of each
    // entry.
    EXPECT_EQ(R.IdNota, "G");
    EXPECT_EQ(R.NumeroRps, "7");
    EXPECT_EQ(R.Resumos.Count(), Caso.Resumos);
    EXPECT_EQ(R.Erros.Count() > 0 ? R.Erros.PegaItem(0).Codigo : "", Caso.Erro);
    if (!Caso.ComNotas) continue;
    const TNFSe& Carregada = C->NotasFiscais().PegaItem(0).NFSe;
    EXPECT_EQ(Carregada.Numero, Caso.Numero);
    // With no matching entry the note keeps its empty number and there is no rebuilt document to
    // check.
    if (Caso.Numero.empty()) continue;
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).XmlNFSe(), LeFixture("Nfse.xml"));
    // After loading, the series is NFS-e and the entry's idNota has become the verification code.
    EXPECT_EQ(Carregada.IdentificacaoRps.Serie, "NFS-e");
    EXPECT_EQ(Carregada.CodigoVerificacao, "ID1");
    EXPECT_EQ(Carregada.Servico.ItemServico.Count(), 1u);
  }
}

TEST_F(EL, NotaRemontadaComEComercial) {
  Prepara();
  TNotaFiscal& N = Nota();
  // The RPS text is stored first, as in the batch query test, so that the note can be matched and
  // rebuilt.
  N.XmlRps = Rps(N.NFSe);
  // The answer's entities are decoded once before it is read.
  Responde([](O) {
    return Resposta("<return><notasFiscais><nfeRpsNotaFiscal><idNota>a&amp;amp;b</idNota>"
                    "<numero>55</numero><rpsNumero>123</rpsNumero></nfeRpsNotaFiscal>"
                    "</notasFiscais></return>");
  });
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "P1";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // Each layer removes one level of escaping: a&amp;amp;b in the answer, a&amp;b in the rebuilt
  // document, a&b in the note. Losing a level would leave a bare ampersand and break the document.
  EXPECT_TRUE(Contem(N.XmlNFSe(), "<Id>a&amp;b</Id>")) << N.XmlNFSe();
  EXPECT_EQ(N.NFSe.CodigoVerificacao, "a&b");
}

TEST_F(EL, ConsultasPorRpsPorNumeroECancelamento) {
  Prepara();
  // This local hides the fixture's Nota method; the test needs no loaded note.
  const std::string Nota =
      "<nfeRpsNotaFiscal><idNota>ID1</idNota><numero>55</numero><situacao>2</situacao>"
      "</nfeRpsNotaFiscal>";
  // The query by number gets its fields directly under the return and different values, ID2 and
  // 56, so a result left over from the previous call can't pass for its own.
  Responde([&](O Servico) {
    if (Servico == O::opConsultarNFSe)
      return Resposta("<return><idNota>ID2</idNota><numero>56</numero></return>");
    return Resposta("<return>" + Nota + "</return>");
  });
  TWebServices& W = C->WebService();
  W.ConsultaNFSeporRps.NumeroRps = "123";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_EQ(W.ConsultaNFSeporRps.NumeroNota, "55");
  EXPECT_EQ(W.ConsultaNFSeporRps.Situacao, "2");
  EXPECT_TRUE(Contem(Recebidas().back().Corpo,
                     "<el:ConsultarNfseRpsEnvio><identificacaoRps>123</identificacaoRps>"
                     "<identificacaoPrestador>12345678000195</identificacaoPrestador>"
                     "</el:ConsultarNfseRpsEnvio>"));

  // Type 1 searches by note number, taken from NumeroIniNFSe.
  W.ConsultaNFSe.InfConsultaNFSe().tpConsulta = 1;
  W.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "56";
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(W.ConsultaNFSe.IdNota, "ID2");
  EXPECT_EQ(W.ConsultaNFSe.NumeroNota, "56");
  EXPECT_EQ(Operacao(Recebidas().back()), "ConsultarNFSe");
  EXPECT_TRUE(Contem(Recebidas().back().Corpo,
                     "<el:ConsultarNfseEnvio><identificacaoPrestador>12345678000195"
                     "</identificacaoPrestador><numeroNfse>56</numeroNfse></el:ConsultarNfseEnvio>"));

  W.CancelaNFSe.InfCancelamento().NumeroNFSe = "55";
  C->ProvedorSelecionado().CancelaNFSe();
  EXPECT_TRUE(W.CancelaNFSe.Sucesso);
  EXPECT_EQ(W.CancelaNFSe.IdNota, "ID1");
  EXPECT_TRUE(Contem(Recebidas().back().Corpo,
                     "<el:CancelarNfseEnvio><identificacaoPrestador>12345678000195"
                     "</identificacaoPrestador><numeroNfse>55</numeroNfse></el:CancelarNfseEnvio>"));

  // The checks before sending.
  const size_t Antes = Recebidas().size();
  // Each required number is cleared in turn: the RPS number gives X102, the note number X108 in
  // both the query and the cancellation.
  W.ConsultaNFSeporRps.NumeroRps.clear();
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  EXPECT_EQ(W.ConsultaNFSeporRps.Erros.PegaItem(0).Codigo, "X102");
  W.ConsultaNFSe.InfConsultaNFSe().tpConsulta = 1;
  W.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe.clear();
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(W.ConsultaNFSe.Erros.PegaItem(0).Codigo, "X108");
  W.CancelaNFSe.InfCancelamento().NumeroNFSe.clear();
  C->ProvedorSelecionado().CancelaNFSe();
  EXPECT_EQ(W.CancelaNFSe.Erros.PegaItem(0).Codigo, "X108");
  W.ConsultaNFSe.InfConsultaNFSe().tpConsulta = 2;
  // A query type other than 1, here 2, raises an exception instead of adding an error to the
  // response.
  EXPECT_THROW(C->ProvedorSelecionado().ConsultaNFSe(), EVEZuNFSeException);
  // One count covers all four attempts: none of them reached the service.
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(EL, RegistroPorVersao) {
  // Version 1.00 selects this provider's class, 2.04 another class registered under the same name,
  // and 2.01 none at all.
  const struct {
    const char* Versao;
    bool Proprio, Algum;
  } Casos[] = {{"1.00", true, true}, {"2.04", false, true}, {"2.01", false, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("EL", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Algum);
    // A dynamic_cast of a null pointer gives null, so the version without a provider needs no
    // separate branch.
    EXPECT_EQ(dynamic_cast<TVEZuNFSeProviderEL*>(C->Provider()) != nullptr, Caso.Proprio);
  }
}

TEST(RegistroEL, PerfilPassaNaConferencia) {
  // A registry of its own, holding this provider alone, keeps the result independent of the other
  // registrations. It is declared before the component that receives its address, so it is
  // destroyed after it.
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proEL, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderEL>(&PerfilEL()));
  TVEZuNFSeX C(&Registro);
  // The check returns a list of problems, so an empty vector means the profile agrees with the
  // schemas folder; on failure the test prints the entries.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteEL
}  // namespace
