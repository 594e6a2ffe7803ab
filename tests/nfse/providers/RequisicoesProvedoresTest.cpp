// Every provider's requests and the messages it reads from its answers, for
// each version it serves, compared with the text recorded in the fixtures
// (tests/fixtures/nfse/requisicoes). KV_GRAVA_REQUISICOES=1 records them anew.
#include <cctype>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteRequisicoesProvedores {

// One parameter of the test. Provider and version are kept as text because together they name both
// the fixture file and the generated test.
struct TAlvo {
  std::string Provedor, Versao;
};

// Each row of the registry, once per version: the versions of a row that
// serves every version are the first and the last.
std::vector<TAlvo> Alvos() {
  // The registry lives only during this call, so each target holds its own copies of the strings
  // and nothing points back into it.
  TRegistroProvedores Registro;
  RegistraProvedoresNFSe(Registro);
  std::vector<TAlvo> Lista;
  for (const TLinhaProvedor& Linha : Registro.Linhas()) {
    const std::string Nome = NomeProvedor(Linha.Provedor);
    // A row with a version gives one target; a row without one gives two, ve100 and ve204, and so
    // needs two fixture files.
    if (Linha.Versao)
      Lista.push_back({Nome, ConverteVersaoNFSeParaTexto(*Linha.Versao)});
    else
      for (TVersaoNFSe V : {TVersaoNFSe::ve100, TVersaoNFSe::ve204})
        Lista.push_back({Nome, ConverteVersaoNFSeParaTexto(V)});
  }
  return Lista;
}

// The answers every operation is given.
struct TResposta {
  // The name goes into the section headings of the fixture, so renaming an answer changes the
  // recorded text of all targets.
  const char* Nome;
  const char* Corpo;
};
// The position counts: Percorre writes the requests only under the first entry. The second carries
// one message as plain elements and another as escaped XML inside return, to exercise both ways a
// provider may find it; the third is not XML at all.
const TResposta Respostas[] = {
    {"vazia",
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>"},
    {"mensagem",
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><Resposta>"
     "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Recusada &amp; "
     "devolvida</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno></ListaMensagemRetorno>"
     "<return>&lt;Retorno&gt;&lt;Erro&gt;&lt;Codigo&gt;E2&lt;/Codigo&gt;&lt;Descricao&gt;"
     "Falhou&lt;/Descricao&gt;&lt;/Erro&gt;&lt;/Retorno&gt;</return></Resposta></s:Body>"
     "</s:Envelope>"},
    {"texto", "Servico fora do ar"},
};

// What varies from one run to the next blanked: the certificate made by the
// test program, the signatures over its key (the XML ones and the RPS
// strings') and the digests over signed parts, the security token's random
// identifier and nonce, the fake's port and the test's folder.
std::string Normaliza(std::string Texto, const std::string& Pasta) {
  // The folder is replaced first, while its path is intact: the route pattern further down could
  // otherwise rewrite a segment of it such as /r12/. Pasta must not be empty, because an empty
  // text is found at any position and the loop would not end.
  for (size_t P = Texto.find(Pasta); P != std::string::npos; P = Texto.find(Pasta, P))
    Texto.replace(P, Pasta.size(), "PASTA");
  // Group 1 keeps the opening tag with its prefix and attributes, and the text up to the next tag
  // is dropped: <ds:DigestValue>abc</ds:DigestValue> becomes <ds:DigestValue>...</ds:DigestValue>.
  // The patterns are static so that they are compiled once, not on each call.
  static const std::regex Assinado(
      "(<([A-Za-z0-9]+:)?(SignatureValue|DigestValue|X509Certificate|BinarySecurityToken|Nonce|Assinatura)[^>]*>)"
      "[^<]*");
  // The same for XML carried as escaped text. Here the tag ends in an entity rather than a single
  // character, hence the lazy match up to the first closing entity; the content then runs to the
  // next ampersand.
  static const std::regex AssinadoEscapado(
      "(&lt;([A-Za-z0-9]+:)?(SignatureValue|DigestValue|X509Certificate|BinarySecurityToken|Assinatura).*?&gt;)"
      "[^&]*");
  static const std::regex Token("UsernameToken-[A-Za-z0-9+/=]+");
  static const std::regex Porta("127\\.0\\.0\\.1:[0-9]+");
  // The number in the route varies as well: /r12/ becomes /r/.
  static const std::regex Rota("/r[0-9]+/");
  Texto = std::regex_replace(Texto, Assinado, "$1...");
  Texto = std::regex_replace(Texto, AssinadoEscapado, "$1...");
  Texto = std::regex_replace(Texto, Token, "UsernameToken-...");
  Texto = std::regex_replace(Texto, Porta, "127.0.0.1:PORTA");
  return std::regex_replace(Texto, Rota, "/r/");
}

// Each target gets its own instance. Passos lists the operations, Percorre runs them against the
// answers, and Registro turns what was sent and read into the text to compare.
class RequisicoesProvedores : public TBancadaABRASF,
                              public ::testing::WithParamInterface<TAlvo> {
protected:
  // The emitter's web-service credentials, which many providers require.
  void SetUp() override {
    // The lines below write into C, so the base's set-up has to come first.
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    // The values hold an ampersand, angle brackets, a quote and an apostrophe, so the recorded
    // requests show how each provider's writer escapes them.
    E.RazSocial = "Empresa & Cia";
    E.WSUser = "usuario<1>";
    E.WSSenha = "senha&2";
    E.WSFraseSecr = "frase \"3\"";
    E.WSChaveAcesso = "chave'4";
    E.WSChaveAutoriz = "autoriz5";
    C->Configuracoes().Geral().CNPJPrefeitura = "46395000000139";
  }

  // Fetched at each call instead of being kept, because Percorre names the provider anew before
  // each step and an older reference could be out of date.
  IVEZuNFSeXProvider& P() { return C->ProvedorSelecionado(); }
  TWebServices& W() { return C->WebService(); }

  // Executa hands back a reference to the common response type, which is enough for Registro, as
  // it reads only the errors and alerts. The callables capture the fixture and must not outlive
  // it.
  struct TPasso {
    std::string Nome;
    std::function<TNFSeWebserviceResponse&()> Executa;
  };

  // Shared by the cancellation and the substitution. It fills more fields than a single provider
  // may need, so that a missing input is less likely to stop the request before it is sent.
  // Callers clear the response first.
  void Cancelamento(TInfCancelamento& I) {
    I.NumeroNFSe = "555";
    I.SerieNFSe = "A";
    I.ChaveNFSe = "35503082211222333000181000000000000555240312345678";
    I.DataEmissaoNFSe = EncodeDate(2024, 3, 10);
    I.CodigoCancelamento = "2";
    I.MotivoCancelamento = "Erro <de> emissão & valor";
    I.NumeroLote = "12";
    I.NumeroRps = 123;
    I.SerieRps = "A";
    I.ValorNFSe = 100;
    I.CodigoVerificacao = "AB&12";
    I.NumeroNFSeSubst = "556";
    I.SerieNFSeSubst = "A";
    I.email = "fiscal@cliente.teste";
    I.CodServico = "01.01";
  }

  TNFSeWebserviceResponse& Emite(TModoEnvioNFSe Modo) {
    // The note list belongs to the component and outlasts the step; without clearing it, a later
    // emission would carry the notes of the earlier ones too.
    C->NotasFiscais().Clear();
    NovaNota();
    C->Emite("12", Modo, false);
    return W().Emite;
  }

  TNFSeWebserviceResponse& ConsultaNFSe(uint8_t Tipo) {
    TNFSeConsultaNFSeResponse& R = W().ConsultaNFSe;
    // Clearing comes before filling, since the query's inputs are part of the response object
    // itself.
    R.Limpa();
    TInfConsultaNFSe& F = R.InfConsultaNFSe();
    // The type is the only input that differs between the seven query steps. Numbers, dates, taker
    // and intermediary are all filled whatever the type, so a difference between their requests
    // comes from how the provider treats it.
    F.tpConsulta = Tipo;
    F.NumeroIniNFSe = "100";
    F.NumeroFinNFSe = "130";
    F.ChaveNFSe = "35503082211222333000181000000000000555240312345678";
    F.DataInicial = EncodeDate(2024, 3, 1);
    F.DataFinal = EncodeDate(2024, 3, 31);
    F.CNPJTomador = "12345678909";
    F.IMTomador = "777";
    F.CNPJIntermediario = "99888777000166";
    F.IMIntermediario = "888";
    F.RazaoIntermediario = "Intermediária & Filhos";
    F.Pagina = 2;
    F.CodServico = "01.01";
    F.CodVerificacao = "AB&12";
    F.SerieNFSe = "A";
    F.CadEconomico = "4321";
    P().ConsultaNFSe();
    return R;
  }

  // The order and the names given here end up in the fixtures: adding, moving or renaming a step
  // means recording all of them again. Nothing is sent while the list is built; the callables run
  // later, from Percorre.
  std::vector<TPasso> Passos() {
    std::vector<TPasso> Lista;
    const struct {
      const char* Nome;
      TModoEnvioNFSe Modo;
    } Modos[] = {{"EmiteLote", TModoEnvioNFSe::envLoteAssincrono},
                 {"EmiteSincrono", TModoEnvioNFSe::envLoteSincrono},
                 {"EmiteGerar", TModoEnvioNFSe::envGerarNFSe},
                 {"EmiteTeste", TModoEnvioNFSe::envTesteEnvio}};
    // The mode is copied into the callable because the table is gone by the time it runs. The
    // reference return type must be spelled out: a deduced one would be a value, and the caller
    // would be left with a reference to a temporary.
    for (const auto& M : Modos)
      Lista.push_back({M.Nome, [this, Modo = M.Modo]() -> TNFSeWebserviceResponse& {
                         return Emite(Modo);
                       }});
    Lista.push_back({"ConsultaSituacao", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultaSituacao;
                       R.Limpa();
                       R.Protocolo = "PROT77";
                       R.NumeroLote = "12";
                       P().ConsultaSituacao();
                       return R;
                     }});
    Lista.push_back({"ConsultaLoteRps", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultaLoteRps;
                       R.Limpa();
                       R.Protocolo = "PROT77";
                       R.NumeroLote = "12";
                       P().ConsultaLoteRps();
                       return R;
                     }});
    Lista.push_back({"ConsultaNFSeporRps", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultaNFSeporRps;
                       R.Limpa();
                       R.NumeroRps = "123";
                       R.SerieRps = "A";
                       R.TipoRps = "1";
                       P().ConsultaNFSeporRps();
                       return R;
                     }});
    // Type 0 to 6 gives ConsultaNFSe0 to ConsultaNFSe6; to_string takes the byte as a number, not
    // as a character. The type is captured by copy, as the loop variable changes.
    for (uint8_t Tipo = 0; Tipo <= 6; ++Tipo)
      Lista.push_back({"ConsultaNFSe" + std::to_string(Tipo),
                       [this, Tipo]() -> TNFSeWebserviceResponse& { return ConsultaNFSe(Tipo); }});
    Lista.push_back({"ConsultaLinkNFSe", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultaLinkNFSe;
                       R.Limpa();
                       TInfConsultaLinkNFSe& I = R.InfConsultaLinkNFSe();
                       I.Competencia = EncodeDate(2024, 3, 1);
                       I.NumeroNFSe = "555";
                       I.SerieNFSe = "A";
                       I.NumeroRps = 123;
                       I.SerieRps = "A";
                       I.TipoRps = "1";
                       I.DtEmissao = EncodeDate(2024, 3, 10);
                       I.NumeroPagina = 1;
                       P().ConsultaLinkNFSe();
                       return R;
                     }});
    Lista.push_back({"CancelaNFSe", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().CancelaNFSe;
                       R.Limpa();
                       Cancelamento(R.InfCancelamento());
                       P().CancelaNFSe();
                       return R;
                     }});
    Lista.push_back({"SubstituiNFSe", [this]() -> TNFSeWebserviceResponse& {
                       // A substitution also sends the new note, so the list is left with exactly
                       // that one before the cancellation inputs are filled.
                       C->NotasFiscais().Clear();
                       NovaNota();
                       auto& R = W().SubstituiNFSe;
                       R.Limpa();
                       Cancelamento(R.InfCancelamento());
                       P().SubstituiNFSe();
                       return R;
                     }});
    Lista.push_back({"GeraToken", [this]() -> TNFSeWebserviceResponse& {
                       W().GerarToken.Limpa();
                       P().GeraToken();
                       return W().GerarToken;
                     }});
    Lista.push_back({"EnviaEvento", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().EnviarEvento;
                       R.Limpa();
                       TpedRegEvento& E = R.InfEvento.pedRegEvento;
                       E.tpAmb = 2;
                       E.verAplic = "1.0";
                       // A fixed moment instead of the clock, so that the text is the same on each
                       // run. Date and time of day add up to one value.
                       E.dhEvento = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0);
                       E.chNFSe = "35503082211222333000181000000000000555240312345678";
                       E.nPedRegEvento = 1;
                       E.tpEvento = TTipoEventoNFSe{};
                       E.cMotivo = 1;
                       E.xMotivo = "Erro <de> emissão & valor";
                       P().EnviaEvento();
                       return R;
                     }});
    Lista.push_back({"ConsultaEvento", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultarEvento;
                       R.Limpa();
                       R.ChaveNFSe = "35503082211222333000181000000000000555240312345678";
                       R.nSeqEvento = 1;
                       P().ConsultaEvento();
                       return R;
                     }});
    Lista.push_back({"ConsultaDFe", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultarDFe;
                       R.Limpa();
                       R.NSU = 7;
                       P().ConsultaDFe();
                       return R;
                     }});
    Lista.push_back({"ConsultaParametros", [this]() -> TNFSeWebserviceResponse& {
                       auto& R = W().ConsultarParam;
                       R.Limpa();
                       R.CodigoMunicipio = 3550308;
                       R.CodigoServico = "01.01";
                       R.Competencia = EncodeDate(2024, 3, 1);
                       P().ConsultaParametros();
                       return R;
                     }});
    Lista.push_back({"ConsultaSeqRps", [this]() -> TNFSeWebserviceResponse& {
                       W().ConsultarSeqRps.Limpa();
                       P().ConsultaSeqRps();
                       return W().ConsultarSeqRps;
                     }});
    return Lista;
  }

  // One line for each message, for example "Erro: E1 | Recusada & devolvida | Corrija". An empty
  // field keeps its separators, so a lost code or correction shows up in the comparison.
  static std::string Mensagens(const char* Titulo, const TNFSeEventoCollection& Lista) {
    std::string Texto;
    for (size_t I = 0; I < Lista.Count(); ++I) {
      const TNFSeEventoCollectionItem& M = Lista.PegaItem(I);
      Texto += std::string(Titulo) + ": " + M.Codigo + " | " + M.Descricao + " | " + M.Correcao +
               "\n";
    }
    return Texto;
  }

  // The requests the fake received since the first of them, and the messages
  // of the response.
  std::string Registro(size_t Primeira, const TNFSeWebserviceResponse& R, bool ComRequisicoes) {
    std::string Texto;
    const std::vector<TRequisicaoRecebida> Todas = Recebidas();
    // Primeira is how many requests had arrived before the step: with 4 received earlier, the
    // step's own begin at index 4. When requests are not wanted the loop does not run and only the
    // messages remain.
    for (size_t I = Primeira; ComRequisicoes && I < Todas.size(); ++I) {
      const TRequisicaoRecebida& Q = Todas[I];
      // Only the last segment of the path is kept, slash included: /r3/servico gives /servico. A
      // path with no slash at all would make substr throw.
      Texto += "Caminho: " + Q.Caminho.substr(Q.Caminho.rfind('/')) + "\nSOAPAction: " +
               Q.SoapAction + "\n" + Q.Corpo + "\n";
    }
    // The messages are normalised together with the requests, since an error text can mention the
    // address or the folder as well.
    return Normaliza(Texto + Mensagens("Erro", R.Erros) + Mensagens("Alerta", R.Alertas),
                     FPasta.string());
  }

  // Every step over every answer, as the fixture holds it.
  std::string Percorre(const TAlvo& A) {
    std::string Texto;
    for (const TPasso& Passo : Passos())
      for (const TResposta& Resposta : Respostas) {
        Texto += "=== " + Passo.Nome + " / " + Resposta.Nome + "\n";
        // Compares addresses, which works because the loop variable is a reference into the array;
        // with a copy it would be false for all answers and no request would be recorded.
        const bool ComRequisicoes = &Resposta == &Respostas[0];
        try {
          // Repeated for each pair of step and answer, and before P() is used, so that the schema
          // setting below reaches the provider the step will run on.
          Municipio(A.Provedor, A.Versao);
          // The bench has no schema files: every request is sent as written.
          P().PegaConfigSchemas().Validar = false;
          // The operation is ignored: a step that makes several calls gets the same answer to each
          // of them.
          Responde([&](TOperacaoNFSe) { return std::string(Resposta.Corpo); });
          const size_t Primeira = Recebidas().size();
          // The step runs while the arguments are evaluated, before the body of Registro reads the
          // received list, so its requests are already there. If it throws, its requests are not
          // written, only the exception.
          Texto += Registro(Primeira, Passo.Executa(), ComRequisicoes);
        } catch (const std::exception& E) {
          // An exception is part of the expected text and does not end the run, so an operation
          // that a provider refuses by throwing is compared like the others.
          Texto += "Exceção: " + Normaliza(E.what(), FPasta.string()) + "\n";
        }
      }
    return Texto;
  }
};

std::string Arquivo(const TAlvo& A) {
  return std::string(KV_PASTA_FIXTURES) + "/nfse/requisicoes/" + A.Provedor + "-" + A.Versao +
         ".txt";
}

TEST_P(RequisicoesProvedores, IguaisAsGravadas) {
  const TAlvo& A = GetParam();
  const std::string Obtido = Percorre(A);
  // Unset, empty or any value not starting with 1 means compare. When recording, the test ends
  // without checking anything, so the new files have to be read through by hand.
  if (const char* Grava = std::getenv("KV_GRAVA_REQUISICOES"); Grava && *Grava == '1') {
    // Binary on both sides keeps line ends byte for byte. The directory must already exist, as the
    // stream creates the file but not its folders.
    std::ofstream(Arquivo(A), std::ios::binary) << Obtido;
    return;
  }
  std::ifstream Entrada(Arquivo(A), std::ios::binary);
  // Stops with the path when there is no fixture, as happens for a newly registered provider until
  // it is recorded, instead of showing a long difference against nothing.
  ASSERT_TRUE(Entrada) << Arquivo(A);
  std::stringstream Gravado;
  Gravado << Entrada.rdbuf();
  EXPECT_EQ(Obtido, Gravado.str());
}

INSTANTIATE_TEST_SUITE_P(Todos, RequisicoesProvedores, ::testing::ValuesIn(Alvos()),
                         [](const ::testing::TestParamInfo<TAlvo>& Info) {
                           // GoogleTest accepts only letters, digits and underscores in a name and
                           // requires it to be unique, so a version like 2.04 ends as 2_04. The
                           // cast is needed because isalnum is undefined for negative characters.
                           std::string Nome = Info.param.Provedor + "_" + Info.param.Versao;
                           for (char& Letra : Nome)
                             if (!std::isalnum(static_cast<unsigned char>(Letra))) Letra = '_';
                           return Nome;
                         });

}  // namespace TesteRequisicoesProvedores
}  // namespace
