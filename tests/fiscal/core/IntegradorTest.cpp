/*
 * Exercises the exchange of files between TVEZuIntegrador and an Integrador, played here by
 * TIntegradorFalso on its own thread. A command is built as XML and written to the folder "in";
 * the fake takes it away and writes an answer with the same session number to "out", where
 * EnviaComando waits for it and extracts the returned text. The session number is the only link
 * between the two files. The tests also cover special answers, silence, repeated sending and the
 * choice of the session number.
 */
#include "fiscal/core/Integrador.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/base/DataHora.h"
#include "tests/fiscal/core/AmbienteDFe.h"
#include "tests/fiscal/core/IntegradorFalso.h"

namespace {

class Integrador : public AmbienteDFe {
protected:
  void SetUp() override {
    AmbienteDFe::SetUp();
    fs::create_directories(FPasta / "in");
    fs::create_directories(FPasta / "out");
    I.AtribuiPastaInput((FPasta / "in").string());
    I.AtribuiPastaOutput((FPasta / "out").string());
    // Keeps the wait short where nobody answers: SemRespostaNoTempo sets the timeout to 0 and
    // leaves this value in force.
    I.ComandoIntegrador().EsperaMinima = std::chrono::milliseconds(300);
    I.NomeComponente = "NF-e";
    I.DefineNomeMetodo("NfeStatusServico2Soap12", true);
  }
  TVEZuIntegrador I;
};

}  // namespace

TEST_F(Integrador, MontaOComando) {
  I.NumeroSessao = 123;
  // Each entry is a name and a value joined by "=". A CDATA section passes unchanged, while the &
  // in plain text is escaped; escaping the CDATA too would corrupt the XML carried inside it.
  I.Parametros = {"cUF=35", "dados=<![CDATA[<a>&</a>]]>", "nome=A & B"};
  EXPECT_EQ(I.MontaComando(),
            "<Integrador><Identificador><Valor>123</Valor></Identificador>"
            "<Componente Nome=\"NF-e\"><Metodo Nome=\"HNfeStatusServico2Soap12\"><Parametros>"
            "<Parametro><Nome>cUF</Nome><Valor>35</Valor></Parametro>"
            "<Parametro><Nome>dados</Nome><Valor><![CDATA[<a>&</a>]]></Valor></Parametro>"
            "<Parametro><Nome>nome</Nome><Valor>A &amp; B</Valor></Parametro>"
            "</Parametros></Metodo></Componente></Integrador>");
  // The empty group must still be written when there are no parameters.
  I.Parametros.clear();
  EXPECT_NE(I.MontaComando().find("<Parametros></Parametros>"), std::string::npos);
}

TEST_F(Integrador, EnviaEAguardaAResposta) {
  I.AtribuiPastaBackup((FPasta / "copias").string());
  I.ArqLOG = (FPasta / "integrador.log").string();
  I.Parametros = {"cUF=35"};
  // An answer of another session stays where it is.
  GravaArquivo(FPasta / "out" / "outra.xml", RespostaIntegrador(1000000, "<retorno>x</retorno>"));
  // The fake reads the session from the first <Valor> of the command, which works because
  // MontaComando writes the Identificador group before the parameters. The stray answer uses
  // session 1000000, beyond the 999998 that a generated number can reach, so it can't match by
  // chance.
  TIntegradorFalso Falso(FPasta / "in", FPasta / "out", [](int Sessao, const std::string&) {
    return RespostaIntegrador(
        Sessao,
        "<IntegradorResposta><Codigo>AP</Codigo><Valor>ok</Valor>"
        "</IntegradorResposta><Resposta><retorno>a|b||c</retorno></Resposta>");
  });
  EXPECT_EQ(I.EnviaComando(true), "a|b||c");
  // The text is split at each "|", and the empty piece between two bars is kept, so later
  // positions don't shift.
  EXPECT_EQ(I.Respostas, (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(I.Parametros.front(), "numeroSessao=" + std::to_string(I.NumeroSessao));
  EXPECT_EQ(I.ComandoIntegrador().Resposta.Codigo, "AP");
  EXPECT_EQ(I.ComandoIntegrador().Resposta.Identificador, I.NumeroSessao);
  EXPECT_FALSE(I.ErroTimeout());
  // The fake records a name before it writes the answer, so the list is complete once EnviaComando
  // has returned. ASSERT stops the test here, since the lines below read element 0.
  ASSERT_EQ(Falso.Recebidos().size(), 1u);
  EXPECT_TRUE(std::regex_match(Falso.Recebidos()[0],
                               std::regex("hnfestatusservico2soap12-[0-9]{14}-[0-9]+\\.xml")))
      << Falso.Recebidos()[0];
  EXPECT_TRUE(fs::exists(FPasta / "out" / "outra.xml"));
  EXPECT_TRUE(fs::is_empty(FPasta / "in"));
  const fs::path Dia = FPasta / "copias" / FormatDateTime("yyyymmdd", Now());
  EXPECT_TRUE(fs::exists(Dia / Falso.Recebidos()[0]));
  size_t Respostas = 0;
  for (const auto& Item : fs::directory_iterator(Dia))
    Respostas += Item.path().filename().string().find("-resposta-") != std::string::npos;
  EXPECT_EQ(Respostas, 1u);
  const std::string Log = LeArquivo(FPasta / "integrador.log");
  EXPECT_NE(Log.find("Renomeando arquivo: "), std::string::npos);
  EXPECT_NE(Log.find(", Resposta: a|b||c"), std::string::npos);
}

TEST_F(Integrador, RespostasEspeciais) {
  // An empty Devolvido with an empty Erro means that the whole answer file comes back. That
  // happens with the code EE even though a retorno is present.
  const struct {
    const char* Nome;
    std::string Corpo;
    std::string Devolvido;  // empty: raises Erro
    const char* Erro;
  } Casos[] = {
      {"código EE",
       "<IntegradorResposta><Codigo>EE</Codigo></IntegradorResposta><retorno>r</retorno>", "", ""},
      {"sem retorno nem erro", "<outro>1</outro>", "", ""},
      {"grupo de erro", "<Erro><Codigo>1</Codigo></Erro>", "", "<Erro><Codigo>1</Codigo></Erro>"},
      {"aspas escapadas", "<retorno>\\\"1|2</retorno>", "1|2", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Declared before the fake, whose thread writes to it: the fake is destroyed first and its
    // destructor joins the thread.
    std::string Enviada;
    TIntegradorFalso Falso(FPasta / "in", FPasta / "out", [&](int Sessao, const std::string&) {
      return Enviada = RespostaIntegrador(Sessao, C.Corpo);
    });
    try {
      const std::string Texto = I.EnviaComando(false);
      // Reaching this line means nothing was raised, so a row that expects an error fails here; an
      // unexpected exception fails in the handler, where Erro is empty.
      EXPECT_EQ(*C.Erro, '\0');
      EXPECT_EQ(Texto, C.Devolvido.empty() ? Enviada : C.Devolvido);
    } catch (const EIntegradorException& E) {
      EXPECT_EQ(std::string(E.what()), C.Erro);
    }
  }
}

TEST_F(Integrador, SemRespostaNoTempo) {
  // No fake runs in this test, so the command stays unanswered; it must be withdrawn from "in" all
  // the same.
  I.AtribuiTimeout(0);
  std::vector<std::string> Linhas;
  I.OnGravarLog = [&](const std::string& Linha, bool&) { Linhas.push_back(Linha); };
  try {
    I.EnviaComando(false);
    FAIL() << "respondido";
  } catch (const EComandoIntegradorException& E) {
    EXPECT_EQ(std::string(E.what()), "Sem Resposta do Integrador");
  }
  EXPECT_TRUE(I.ErroTimeout());
  EXPECT_TRUE(fs::is_empty(FPasta / "in"));
  EXPECT_EQ(Linhas.back(), "EComandoIntegradorException: Sem Resposta do Integrador");

  // Without a method name the call is refused with an exception.
  I.NomeMetodo.clear();
  EXPECT_THROW(I.EnviaComando(false), EIntegradorException);
}

TEST_F(Integrador, ComandoNaoTomadoEhGravadoDeNovo) {
  I.ComandoIntegrador().IntervaloReenvio = std::chrono::milliseconds(200);
  // Replaces the 300 ms of SetUp: the wait has to hold at least one interval of 200 ms and still
  // leave time for the fake, which sleeps 20 ms between rounds.
  I.ComandoIntegrador().EsperaMinima = std::chrono::milliseconds(5000);
  // Only a rewritten command (with the time after the session) is taken.
  TIntegradorFalso Falso(
      FPasta / "in", FPasta / "out",
      [](int Sessao, const std::string&) {
        return RespostaIntegrador(Sessao, "<retorno>ok</retorno>");
      },
      [](const std::string& Nome) {
        return std::regex_match(Nome, std::regex(".*-[0-9]+-[0-9]{6}\\.xml"));
      });
  EXPECT_EQ(I.EnviaComando(false), "ok");
  EXPECT_EQ(Falso.Recebidos().size(), 1u);
}

TEST_F(Integrador, NumeroDaSessao) {
  // A number from the callback is taken only when positive; for 0 and -5 one is generated instead,
  // and that one may itself be 0.
  const struct {
    int Dado;
    bool Aceito;
  } Casos[] = {{77, true}, {0, false}, {-5, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Dado);
    I.OnGetNumeroSessao = [&](int& Numero) { Numero = C.Dado; };
    I.GeraNumeroSessao();
    if (C.Aceito) {
      EXPECT_EQ(I.NumeroSessao, C.Dado);
    } else {
      EXPECT_GE(I.NumeroSessao, 0);
      EXPECT_LE(I.NumeroSessao, 999998);
    }
  }
}
