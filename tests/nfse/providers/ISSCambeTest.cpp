/*
 * Runs issuing and querying against a fake HTTP server and checks the SOAP envelope that was sent,
 * the response object and the notes left in the component. Retorno and Mensagem build the answers,
 * Envelope wraps them, and Responde queues them before the operation is called. The same response
 * object serves all calls of an operation, so tests that loop over cases also show that nothing is
 * left over from the case before.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/tables/TextoXml.h"
#include "tests/nfse/providers/AmbienteISSCambe.h"

using namespace NFSe;

namespace {
namespace TesteISSCambe {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSCambe/";

// The mirror of NFS-e Numero whose print link is Link, after Antes.
std::string Retorno(const std::string& Numero, const std::string& Link,
                    const std::string& Antes = "") {
  // Link goes into the XML as given, so callers have to escape it themselves, as in a=1&amp;b=2.
  // Antes goes in front of the list of notes, which lets one answer carry both messages and a
  // note.
  return "<GeracaoNFSeResponse>" + Antes +
         "<ListaDadosNFSeInfo><DadosNFSe><EspelhoXML><NFSe><identificacaoNFSe><numero>" + Numero +
         "</numero><linkImpressao>" + Link +
         "</linkImpressao></identificacaoNFSe><dadosNFSe><dadosTomador><tomadorRazaoSocial>"
         "Tomadora Lida</tomadorRazaoSocial></dadosTomador></dadosNFSe></NFSe></EspelhoXML>"
         "</DadosNFSe></ListaDadosNFSeInfo></GeracaoNFSeResponse>";
}

// Two messages, the second with a code but no text. The tests that use them expect a single error,
// E10.
const std::string Mensagem =
    "<ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS recusado"
    "</Mensagem><Correcao>Informe o CMC</Correcao></MensagemRetorno><MensagemRetorno>"
    "<Codigo>E11</Codigo></MensagemRetorno></ListaMensagemRetorno>";

class ProvedorISSCambe : public AmbienteISSCambe {
protected:
  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  TNFSeConsultaNFSeResponse& ConsultaFaixa(int Tipo, const std::string& Inicial,
                                           const std::string& Final, TDateTime DataInicial,
                                           TDateTime DataFinal) {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    // The response also holds the parameters of the query, so it is reset before they are filled
    // in and nothing from an earlier range stays behind.
    R.Limpa();
    TInfConsultaNFSe& Info = R.InfConsultaNFSe();
    Info.tpConsulta = static_cast<uint8_t>(Tipo);
    Info.NumeroIniNFSe = Inicial;
    Info.NumeroFinNFSe = Final;
    Info.DataInicial = DataInicial;
    Info.DataFinal = DataFinal;
    Provedor().ConsultaNFSe();
    return R;
  }
  static std::string Autenticacao(const std::string& Corpo, const char* Nome) {
    // Going through the parser undoes the escaping, so the result can be compared with the
    // credential as it was configured.
    const TArvoreXml Doc = TArvoreXml::Le(Corpo);
    return Doc.Raiz().FilhoLocal("Header").FilhoLocal("authentication").FilhoLocal(Nome).Texto();
  }
};

TEST_F(ProvedorISSCambe, EmissaoIgualAoEnvelopeEscritoAMao) {
  Responde(Envelope(Retorno("321", "https://nfse.cambe.teste/n?a=1&amp;b=2")));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const TRequisicaoRecebida& E = Enviadas[0];
  // An exact comparison of the whole envelope, header and credentials included, once the blanks
  // that indent the fixture are removed.
  EXPECT_EQ(E.Corpo, RemoveEspacosEntreTags(LeArquivo(Fixtures + "envelope-15.xml")));
  EXPECT_EQ(E.Caminho, "/cambe");
  EXPECT_EQ(E.MimeType.substr(0, 8), "text/xml");
  // The fake drops a header without value: the transport's test sees it sent empty.
  EXPECT_EQ(E.SoapAction, "");
  EXPECT_EQ(E.CertificadoCliente, "");
  EXPECT_EQ(R.XmlEnvio, RemoveEspacosEntreTags(LeArquivo(Fixtures + "rps-15.xml")));
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "321");
  // The answer holds &amp;amp; in the XML and the link comes out with a plain &.
  EXPECT_EQ(R.Link, "https://nfse.cambe.teste/n?a=1&b=2");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);  // the number was not among the notes
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "321");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Tomador.RazaoSocial, "Tomadora Lida");
}

TEST_F(ProvedorISSCambe, CredenciaisDoCabecalho) {
  const struct {
    const char* Caso;
    const char* CNPJ;
    const char* Usuario;
    const char* Senha;
  } Casos[] = {
      {"cnpj formatado", "12.345.678/0001-95", "usuario", "segredo"},
      {"usuario vazio", "12345678000195", "", "segredo"},
      {"senha com marcacao", "12345678000195", "a&b", "p<&>q"},
  };
  // A single answer is queued for three emissions; the checks below look only at what was sent.
  Responde(Envelope(Retorno("321", "x")));
  for (size_t I = 0; I < std::size(Casos); ++I) {
    const auto& Caso = Casos[I];
    SCOPED_TRACE(Caso.Caso);
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.CNPJ = Caso.CNPJ;
    E.WSUser = Caso.Usuario;
    E.WSSenha = Caso.Senha;
    C->NotasFiscais().Clear();
    NovaNota();
    Emite();
    const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
    ASSERT_EQ(Enviadas.size(), I + 1);
    const std::string& Corpo = Enviadas[I].Corpo;
    // The punctuation of the CNPJ is dropped: 12.345.678/0001-95 is sent as 12345678000195.
    EXPECT_EQ(Autenticacao(Corpo, "CNPJ"), "12345678000195");
    EXPECT_EQ(Autenticacao(Corpo, "username"), Caso.Usuario);
    EXPECT_EQ(Autenticacao(Corpo, "password"), Caso.Senha);
    // Autenticacao gives an empty text both for an empty element and for a missing one, so this
    // makes sure that the tag is written even without a user.
    EXPECT_NE(Corpo.find("<auth:username>"), std::string::npos);
  }
}

TEST_F(ProvedorISSCambe, SenhaNaoFicaEmArquivosNemNoLog) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // The markup characters change when the password is escaped, but the ending senha does not, so
  // one search finds it in either form.
  C->Configuracoes().Geral().Emitente.WSSenha = "p<&>q-senha";
  Responde(Envelope(Retorno("321", "x")));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  size_t Envelopes = 0;
  for (const auto& Arquivo : fs::recursive_directory_iterator(Pasta)) {
    if (!Arquivo.is_regular_file()) continue;
    const std::string Texto = LeArquivo(Arquivo.path());
    SCOPED_TRACE(Arquivo.path().string());
    EXPECT_EQ(Texto.find("senha"), std::string::npos);
    if (Texto.find("auth:password") != std::string::npos) {
      ++Envelopes;
      EXPECT_NE(Texto.find("<auth:password>********</auth:password>"), std::string::npos);
    }
  }
  // Exactly one saved file holds the envelope. Without this count the test would also pass if no
  // envelope had been written.
  EXPECT_EQ(Envelopes, 1u);
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("senha"), std::string::npos);
}

TEST_F(ProvedorISSCambe, ConsultaPorFaixa) {
  const std::string P = "<dadosPrestador><prestadorCMC>123456</prestadorCMC></dadosPrestador>";
  const struct {
    const char* Caso;
    int Tipo;
    const char* Inicial;
    const char* Final;
    // 0 means that the date is not given.
    TDateTime DataInicial, DataFinal;
    const char* Erro;
    std::string Requisicao;
  } Casos[] = {
      {"numeros", 1, "10", "20", 0, 0, "",
       "<servicosTomados>2</servicosTomados><faixaNumero><numeroInicial>10</numeroInicial>"
       "<numeroFinal>20</numeroFinal><tipoFaixa>1</tipoFaixa></faixaNumero>" +
           P},
      {"numero com marcacao", 1, "1<2", "20", 0, 0, "",
       "<servicosTomados>2</servicosTomados><faixaNumero><numeroInicial>1&lt;2</numeroInicial>"
       "<numeroFinal>20</numeroFinal><tipoFaixa>1</tipoFaixa></faixaNumero>" +
           P},
      {"sem numeros", 1, "", "", 0, 0, "X105", ""},
      {"sem final", 1, "10", "", 0, 0, "X106", ""},
      {"datas", 2, "", "", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "",
       "<servicosTomados>2</servicosTomados><faixaData><dataInicial>2024-03-01</dataInicial>"
       "<dataFinal>2024-03-31</dataFinal><tipoFaixa>1</tipoFaixa></faixaData>" +
           P},
      {"uma data", 2, "", "", EncodeDate(2024, 3, 1), 0, "",
       "<servicosTomados>2</servicosTomados>" + P},
  };
  // Four of the six cases send a request and all four need an answer, so the fake has to go on
  // giving its last one.
  Responde(Envelope(Retorno("321", "x")));
  size_t Enviadas = 0;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeConsultaNFSeResponse& R =
        ConsultaFaixa(Caso.Tipo, Caso.Inicial, Caso.Final, Caso.DataInicial, Caso.DataFinal);
    // An empty Erro means that the query must go out. Otherwise the query stops before sending, so
    // the number of requests has to stay where it was.
    if (*Caso.Erro) {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
      EXPECT_EQ(Recebidas().size(), Enviadas);
      continue;
    }
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    // A range of numbers needs both ends, and leaving one out is an error. With a single date the
    // query is still sent, just without the faixaData group.
    EXPECT_EQ(R.XmlEnvio, Caso.Requisicao);
    const std::vector<TRequisicaoRecebida> Lista = Recebidas();
    // The macro evaluates its arguments once, so the counter advances by one for each case that
    // sends.
    ASSERT_EQ(Lista.size(), ++Enviadas);
    EXPECT_NE(Lista.back().Corpo.find("<ConsultarNFSeRequest xmlns=\"" + NameSpaceSchemaCambe +
                                      "\">" + Caso.Requisicao + "</ConsultarNFSeRequest>"),
              std::string::npos);
    EXPECT_TRUE(R.Sucesso);
  }
}

TEST_F(ProvedorISSCambe, Respostas) {
  const struct {
    const char* Caso;
    std::string Corpo;
    std::vector<std::string> Erros;
    size_t Notas;
    const char* Link;
    const char* Tomador;  // of the last note
  } Casos[] = {
      {"mensagens e nota",
       Envelope(Retorno("15", "l", Mensagem)),
       {"E10"},
       1,
       "l",
       "Tomadora Lida"},
      {"e comercial cru",
       Envelope(Retorno("15", "https://a.teste/?x=1&amp;y=2")),
       {},
       1,
       "https://a.teste/?x=1&y=2",
       "Tomadora Lida"},
      {"numero novo", Envelope(Retorno("999", "l")), {}, 2, "l", "Tomadora Lida"},
      {"so mensagens",
       Envelope("<GeracaoNFSeResponse>" + Mensagem + "</GeracaoNFSeResponse>"),
       {"E10"},
       1,
       "",
       "Tomadora & Filhos"},
      {"nada", Envelope("<GeracaoNFSeResponse/>"), {"X203"}, 1, "", "Tomadora & Filhos"},
      {"vazia", Envelope(""), {"X201"}, 1, "", "Tomadora & Filhos"},
  };
  // The fake gives the answers of one address in turn.
  for (const auto& Caso : Casos) Responde(Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    // The number decides where the answer goes: a mirror with 15 updates this note, and one with
    // 999 is added as a second note.
    Nota.NFSe.Numero = "15";
    const TNFSeEmiteResponse& R = Emite();
    ASSERT_EQ(R.Erros.Count(), Caso.Erros.size());
    for (size_t I = 0; I < Caso.Erros.size(); ++I)
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, Caso.Erros[I]);
    // In the first case the note and the link are loaded even though the message makes the
    // emission unsuccessful.
    EXPECT_EQ(R.Sucesso, Caso.Erros.empty());
    EXPECT_EQ(R.Link, Caso.Link);
    ASSERT_EQ(C->NotasFiscais().Count(), Caso.Notas);
    // Tomadora Lida appears only if the mirror was read into the last note; the cases without a
    // mirror keep the taker set by NovaNota. Notas has to be at least 1 here, as the subtraction
    // is unsigned.
    EXPECT_EQ(C->NotasFiscais().PegaItem(Caso.Notas - 1).NFSe.Tomador.RazaoSocial, Caso.Tomador);
  }
  // Same object as in the loop, so it holds the result of the last case, the empty body.
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "WebService retornou um XML vazio.");
}

TEST_F(ProvedorISSCambe, MensagemComCorrecao) {
  Responde(Envelope(Retorno("15", "l", Mensagem)));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "RPS recusado");
  EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "Informe o CMC");
}

TEST_F(ProvedorISSCambe, SemEnderecoDoServico) {
  // No address is set for this environment, so the emission ends with an error in the response,
  // not an exception, and no request is made.
  C->Configuracoes().WebServices().Ambiente = taHomologacao;
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao,
            "Erro de Conexão: Não informado a URL de Homologação, favor entrar em contato com "
            "a Prefeitura ou Provedor.");
  EXPECT_TRUE(Recebidas().empty());
}

}  // namespace TesteISSCambe
}  // namespace
