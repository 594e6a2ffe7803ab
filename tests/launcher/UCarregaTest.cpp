/*
 * Runs the launcher's whole start against an update folder: deciding whether to copy, checking the
 * sum, signature and release, ending running copies, replacing the program with a backup, and
 * starting it. The fixture writes an ini that points to that folder, and most tests then place an
 * installed and a published program with chosen dates and call Carrega. What they compare is the
 * messages, the version that started and the files left. In the update tests, a refused update
 * must still start the program already installed. The last tests run real processes to check which
 * ones are ended, and how.
 */
#include "launcher/UCarrega.h"

#include <functional>
#include <stdexcept>

#include "platform/interacao/Interacao.h"
#include "tests/launcher/AmbienteCarga.h"

namespace {

// Named after the fixed clock, January 15, 2024 at 09:30:12.
const char* const Backup = "KovraEmpresarial_240115_093012.bak";

class CarregaSistemaTest : public AmbienteCarga {
protected:
  // Also called by the tests for each case of a table, so it must accept folders that already
  // exist.
  void SetUp() override {
    AmbienteCarga::SetUp();
    fs::create_directories(Atualizacao());
    // Path and ServidorFTP are both set, and the tests expect the copy from the folder: Path comes
    // first. No FTP server runs here.
    EscreveIni({{"Path", Atualizacao().string()}, {"ServidorFTP", "127.0.0.1"}, {"ChavePublica", FChavePublica}});
  }
  fs::path Atualizacao() const { return FRaiz / "atualizacao"; }
  std::string Fonte() const { return (Atualizacao() / "KovraEmpresarial").string(); }
  bool Carrega(const std::string& Argumento = "KovraEmpresarial") {
    return CarregaSistema(Argumento, Sis().string(), AgoraFixo());
  }
};

}  // namespace

TEST_F(CarregaSistemaTest, PastaDeAtualizacao) {
  enum TCopia { Copia, NaoCopia };
  // Only a later time calls for a copy, and one second is enough. With equal times nothing is
  // copied even though the sizes differ, and without an installed program any source will do.
  const struct {
    const char* Caso;
    int SegundoLocal;  // -1: no installed program
    int SegundoFonte;  // -1: no update copy
    TCopia Resultado;
  } Casos[] = {
      {"fonte um segundo mais nova", 0, 1, Copia},
      {"mesma data e hora, tamanhos diferentes", 0, 0, NaoCopia},
      {"fonte mais antiga", 1, 0, NaoCopia},
      {"sem fonte", 0, -1, NaoCopia},
      {"sem programa instalado", -1, 0, Copia},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    if (C.SegundoLocal >= 0) {
      CriaPrograma(Local(), "antiga", 0750);
      // Set after the program is written, since writing gives the file the current time.
      MudaHorario(Local(), 2024, 1, 10, 10, 0, C.SegundoLocal);
    }
    if (C.SegundoFonte >= 0) {
      // The source is not executable, so a new program that starts shows that the installation set
      // the rights.
      CriaPrograma(Fonte(), "nova-versao", 0644);
      Assina(Fonte());
      MudaHorario(Fonte(), 2024, 1, 10, 10, 0, C.SegundoFonte);
    }
    TRoteiroInteracao Roteiro;
    const size_t Janelas = FJanelas.Mostrados().size();

    EXPECT_TRUE(Carrega());
    EXPECT_TRUE(Roteiro.Mostradas().empty());
    // The copy runs under the wait window; no window when nothing is copied.
    EXPECT_EQ(TextosDeEspera(FJanelas, Janelas), C.Resultado == Copia
                                                     ? std::vector<std::string>{"Atualizando versão KovraEmpresarial."}
                                                     : std::vector<std::string>{});
    if (C.Resultado == Copia) {
      EXPECT_EQ(Iniciado(), "nova-versao\n");
      EXPECT_EQ(Conteudo(Local()), Programa("nova-versao"));
      // The source's time, so that the next check finds it up to date.
      EXPECT_EQ(Horario(Local()).tv_sec, Horario(Fonte()).tv_sec);
      struct stat St {};
      stat(Local().c_str(), &St);
      // The rights come from the program replaced, 0750, or are 0755 when there was none; the
      // source's 0644 is never carried over.
      EXPECT_EQ(St.st_mode & 07777, C.SegundoLocal >= 0 ? 0750u : 0755u);
    } else {
      EXPECT_EQ(Iniciado(), "antiga\n");
      EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
    }
    // A backup exists only where an installed program was replaced.
    const bool ComBackup = C.Resultado == Copia && C.SegundoLocal >= 0;
    EXPECT_EQ(fs::exists(Sis() / Backup), ComBackup);
    if (ComBackup) {
      EXPECT_EQ(Conteudo(Sis() / Backup), Programa("antiga"));
    }
    TearDown();
  }
}

TEST_F(CarregaSistemaTest, CopiaComAJanelaDeEsperaNaFrente) {
  CriaPrograma(Local(), "antiga");
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  CriaPrograma(Fonte(), "nova-versao");
  Assina(Fonte());
  MudaHorario(Fonte(), 2024, 1, 10, 10, 0, 1);
  std::vector<std::string> NoFimDaCopia;
  // Runs while the window is still open and only records what it sees; the values are compared
  // after Carrega. The installed file already holds the new program at this point, so the
  // replacement happens under the window and not after it.
  FJanelas.AoFimDaRotina = [&](TLibAguardeProcessando& Janela) {
    NoFimDaCopia = {Janela.Caption(), Janela.LblMsg->Caption(), Janela.LbAguarde->Caption(),
                    Screen().ActiveForm() == &Janela ? "em frente" : "atrás", Conteudo(Local())};
  };
  TRoteiroInteracao Roteiro;

  EXPECT_TRUE(Carrega());
  EXPECT_EQ(NoFimDaCopia, (std::vector<std::string>{"Processando", "Atualizando versão KovraEmpresarial.",
                                                    "Aguarde ...", "em frente", Programa("nova-versao")}));
  // The wait window must not remain as the active form once the copy is over.
  EXPECT_EQ(Screen().ActiveForm(), nullptr);
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
}

// Each form runs its routine under the wait window: the function's answers
// its result, true when it raised; an error is shown once the window closed.
TEST_F(CarregaSistemaTest, FormasDaEspera) {
  const struct {
    const char* Caso;
    std::function<bool()> Funcao;
    bool Resposta;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"verdadeiro", [] { return true; }, true, {}},
      {"falso", [] { return false; }, false, {}},
      {"erro", []() -> bool { throw std::runtime_error("Falha no teste."); }, true, {"Falha no teste."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Windows of earlier cases stay in FJanelas, so only those from this count onwards belong to
    // the case.
    const size_t Janelas = FJanelas.Mostrados().size();
    TRoteiroCarga Roteiro;
    EXPECT_EQ(ExecutaAguardandoFuncao(std::string("Função ") + C.Caso + ".", C.Funcao), C.Resposta);
    EXPECT_EQ(TextosDeEspera(FJanelas, Janelas), std::vector<std::string>{std::string("Função ") + C.Caso + "."});
    EXPECT_EQ(Roteiro.Textos(), C.Mensagens);
    // One false for each message: none was shown with the wait window still open. A case without
    // messages expects an empty list.
    EXPECT_EQ(Roteiro.ComJanela, std::vector<bool>(C.Mensagens.size(), false));
  }
  for (const bool Falha : {false, true}) {
    SCOPED_TRACE(Falha ? "procedimento com erro" : "procedimento");
    const size_t Janelas = FJanelas.Mostrados().size();
    TRoteiroCarga Roteiro;
    int Execucoes = 0;
    ExecutaAguardandoProcedimento("Procedimento.", [&] {
      ++Execucoes;
      if (Falha) throw std::runtime_error("Falha no procedimento.");
    });
    // Exactly once, also when it raises: an error is shown but the routine is not tried again.
    EXPECT_EQ(Execucoes, 1);
    EXPECT_EQ(TextosDeEspera(FJanelas, Janelas), std::vector<std::string>{"Procedimento."});
    EXPECT_EQ(Roteiro.Textos(),
              Falha ? std::vector<std::string>{"Falha no procedimento."} : std::vector<std::string>{});
    EXPECT_EQ(Roteiro.ComJanela, std::vector<bool>(Falha ? 1 : 0, false));
  }
}

TEST_F(CarregaSistemaTest, SemProgramaNaoInicia) {
  TRoteiroInteracao Roteiro;
  // There is neither an installed nor a published program, so nothing can be started and the
  // answer is false.
  EXPECT_FALSE(Carrega());
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Executável não localizado: \n" + Local());
}

TEST_F(CarregaSistemaTest, ArgumentoSoNomeDeArquivo) {
  // A program outside the launcher's folder that must never run.
  CriaPrograma(FRaiz / "KovraEmpresarial", "de-fora");
  // A working program of the plain name, so that a launcher which cut the folders off
  // "../KovraEmpresarial" and ran the rest would be caught too.
  CriaPrograma(Local(), "antiga");
  for (const char* Argumento : {"", ".", "..", "../KovraEmpresarial", "sis/../KovraEmpresarial",
                                "..\\KovraEmpresarial", "/bin/sh"}) {
    SCOPED_TRACE(Argumento);
    TRoteiroInteracao Roteiro;
    EXPECT_FALSE(Carrega(Argumento));
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    // Only the start is compared, as the path that follows depends on the argument.
    EXPECT_TRUE(Roteiro.Mostradas()[0].Texto.starts_with("Executável não localizado: \n"));
  }
  EXPECT_FALSE(fs::exists(Sis() / "iniciado"));
}

TEST_F(CarregaSistemaTest, ExtensaoExeNoArgumento) {
  EscreveIni({{"Path", Atualizacao().string()}, {"ChavePublica", FChavePublica}});
  CriaPrograma(Sis() / "KovraEmpresarial.exe", "antiga");
  MudaHorario(Sis() / "KovraEmpresarial.exe", 2024, 1, 10, 10, 0, 0);
  // Left with the time of its creation, which is later than the installed program's 2024.
  CriaPrograma(Atualizacao() / "KovraEmpresarial.exe", "nova-versao");
  Assina(Atualizacao() / "KovraEmpresarial.exe");
  EXPECT_TRUE(Carrega("KovraEmpresarial.exe"));
  EXPECT_EQ(Iniciado(), "nova-versao\n");
  // The backup's name drops the .exe, and the settings are still read from KovraEmpresarial.ini.
  EXPECT_EQ(Conteudo(Sis() / Backup), Programa("antiga"));
}

TEST_F(CarregaSistemaTest, BackupsDoMesmoSegundoNaoSeSobrepoem) {
  CriaPrograma(Local(), "v1");
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  for (const char* Versao : {"v2", "v3"}) {
    CriaPrograma(Fonte(), Versao);
    // The digit of the name serves as release and as second: "v2" is release 2 at 10:00:02, "v3"
    // release 3 at 10:00:03, so each is later than the one installed before it.
    Assina(Fonte(), Versao[1] - '0');
    MudaHorario(Fonte(), 2024, 1, 11, 10, 0, Versao[1] - '0');
    ASSERT_TRUE(Carrega());
    EXPECT_EQ(Iniciado(), std::string(Versao) + "\n");
    fs::remove(Sis() / "iniciado");
  }
  EXPECT_EQ(Conteudo(Local()), Programa("v3"));
  EXPECT_EQ(Conteudo(Sis() / Backup), Programa("v1"));
  // The clock stands still, so both backups want the same name; the second gets "_1" instead of
  // overwriting v1.
  EXPECT_EQ(Conteudo(Sis() / "KovraEmpresarial_240115_093012_1.bak"), Programa("v2"));
}

TEST_F(CarregaSistemaTest, CopiaQueFalhaMantemOProgramaInstalado) {
  // Built before the loop calls SetUp, so Local() must name the same path in every case.
  const std::string Pergunta = Local() + " não pôde ser gravado.\nTentar novamente ?";
  const struct {
    const char* Caso;
    const char* Resumo;  // the .sha256 beside the copy; null: none
    bool FonteEhPasta;   // a source that cannot be read, retried once
    std::vector<std::string> Mostradas;
  } Casos[] = {
      {"fonte ilegível", nullptr, true, {Pergunta, Pergunta}},
      {"resumo que não confere", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  KovraEmpresarial",
       false, {"O resumo SHA-256 de KovraEmpresarial não confere com o publicado."}},
      {"resumo inválido", "não é um resumo", false,
       {"O arquivo KovraEmpresarial.sha256 não contém um resumo SHA-256."}},
      {"resumo grande demais", "", false, {"O arquivo " + Fonte() + ".sha256 é grande demais."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    CriaPrograma(Local(), "antiga");
    MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
    if (C.FonteEhPasta) {
      // A folder in the place of the program cannot be read as a file even by root, whom
      // permission bits would not stop. Its creation time makes it newer than the installed
      // program, so the copy is attempted.
      fs::create_directories(Fonte());
    } else {
      CriaPrograma(Fonte(), "nova-versao");
      // The signature is good, so the sum alone must be enough to refuse the copy.
      Assina(Fonte());
    }
    // An empty text in the table asks for a file of 4097 zeros, which must be refused for its size
    // before its content is considered.
    if (C.Resumo) Grava(Fonte() + ".sha256", *C.Resumo ? std::string(C.Resumo) : std::string(4097, '0'));
    TRoteiroInteracao Roteiro;
    if (C.FonteEhPasta) {
      // Answers have to be queued before the run: the first asks for a new attempt, which fails
      // and asks again, and the second gives up. That is why the question is expected twice.
      Roteiro.Responde("Sim");
      Roteiro.Responde("Não");
    }

    EXPECT_TRUE(Carrega());
    EXPECT_EQ(Roteiro.Textos(), C.Mostradas);
    for (const auto& Mostrada : Roteiro.Mostradas()) EXPECT_EQ(Mostrada.Titulo, "Erro");
    EXPECT_EQ(Iniciado(), "antiga\n");
    EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
    // No half copy and no backup are left.
    EXPECT_EQ(ArquivosSis(), (std::vector<std::string>{"KovraEmpresarial", "KovraEmpresarial.ini", "iniciado"}));
    TearDown();
  }
}

TEST_F(CarregaSistemaTest, SoInstalaProgramaAssinado) {
  for (const auto& C : CasosPublicacao) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    // An empty message marks the one outcome that installs.
    const bool Instala = *C.Mensagem == '\0';
    CriaClienteFalso(Local(), "antiga");
    MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
    // A copy of the installed client in use while the update is checked.
    const pid_t EmUso = Filho({Local(), "em-uso"});
    ASSERT_GT(EmUso, 0);
    PublicaClienteFalso(Atualizacao(), C.Forma);
    MudaHorario(Fonte(), 2024, 1, 11, 10, 0, 0);
    TRoteiroInteracao Roteiro;

    EXPECT_TRUE(Carrega());
    EXPECT_EQ(Roteiro.Textos(), Instala ? std::vector<std::string>{} : std::vector<std::string>{C.Mensagem});
    const TClienteIniciado Cliente = ClienteIniciado();
    EXPECT_EQ(Cliente.Versao, Instala ? "nova-versao" : "antiga");
    EXPECT_TRUE(Cliente.Rodando);
    EXPECT_EQ(VersaoDoClienteFalso(Local()), Instala ? "nova-versao" : "antiga");
    // The copy in use is ended only for a program that will be installed.
    if (Instala) {
      const int Status = FimDoFilho(EmUso, true);
      // The signal is checked because the client also ends by its own alarm after a minute, which
      // would show as SIGALRM.
      EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM);
      EXPECT_EQ(VersaoDoClienteFalso(Sis() / Backup), "antiga");
    } else {
      // -1 means that it is still running.
      EXPECT_EQ(FimDoFilho(EmUso, false), -1);
      EXPECT_EQ(ArquivosSis(), (std::vector<std::string>{"KovraEmpresarial", "KovraEmpresarial.ini", "iniciado"}));
    }
    TearDown();
  }
}

TEST_F(CarregaSistemaTest, SemChavePublicaValidaNadaEInstalado) {
  const struct {
    const char* ChavePublica;
    const char* Mensagem;
  } Casos[] = {
      {"", "A chave pública das atualizações (ChavePublica) não está configurada."},
      {"não é Base64", "A chave pública das atualizações (ChavePublica) não é uma chave Ed25519."},
      {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g",  // 33 bytes
       "A chave pública das atualizações (ChavePublica) não é uma chave Ed25519."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.ChavePublica);
    SetUp();
    EscreveIni({{"Path", Atualizacao().string()}, {"ChavePublica", C.ChavePublica}});
    CriaPrograma(Local(), "antiga");
    MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
    // Properly signed and newer than the installed program, so only the configured key can prevent
    // the installation.
    PublicaClienteFalso(Atualizacao(), TFormaPublicacao::Assinado);
    TRoteiroInteracao Roteiro;

    EXPECT_TRUE(Carrega());
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Iniciado(), "antiga\n");
    EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
    TearDown();
  }
}

TEST_F(CarregaSistemaTest, FerramentasDoPublicador) {
  const std::string Chave = (FRaiz / "chave-kovrastart.pem").string();
  const std::string Saida = (FRaiz / "saida").string();
  // Each call overwrites Saida with the tool's output and errors together. The result is the
  // status of the shell, from which WEXITSTATUS takes the exit code.
  const auto KovraStart = [&](const std::string& Argumentos) {
    return Executa({"/bin/sh", "-c", std::string("'") + KV_KOVRASTART + "' " + Argumentos + " > '" + Saida + "' 2>&1"});
  };
  ASSERT_EQ(KovraStart("--gera-chave '" + Chave + "'"), 0);
  const std::string Linha = Conteudo(Saida);
  ASSERT_TRUE(Linha.starts_with("ChavePublica=") && Linha.ends_with("\n")) << Linha;
  struct stat St {};
  stat(Chave.c_str(), &St);
  EXPECT_EQ(St.st_mode & 0777, 0600u);
  // An existing key is never replaced.
  EXPECT_NE(KovraStart("--gera-chave '" + Chave + "'"), 0);
  EXPECT_EQ(Conteudo(Saida), "Não foi possível criar o arquivo " + Chave + ": File exists\n");

  CriaClienteFalso(Fonte(), "nova-versao");
  // The private key never lies beside the program it signs.
  fs::copy_file(Chave, Atualizacao() / "chave.pem");
  EXPECT_NE(KovraStart("--assina '" + (Atualizacao() / "chave.pem").string() + "' '" + Fonte() + "' 7"), 0);
  EXPECT_EQ(Conteudo(Saida), "A chave privada não pode ficar na pasta do programa publicado.\n");
  fs::remove(Atualizacao() / "chave.pem");
  // A release is a plain number, and it is always given.
  for (const char* Versao : {"0", "07", "7a", "-7", "1234567890123456789", "''"}) {
    SCOPED_TRACE(Versao);
    // Code 1 is a release that was given but refused, including the empty one that the shell makes
    // of ''. The one of 19 digits would fit in 64 bits and is still refused, being over 18.
    EXPECT_EQ(WEXITSTATUS(KovraStart("--assina '" + Chave + "' '" + Fonte() + "' " + Versao)), 1);
    EXPECT_EQ(Conteudo(Saida), "A versão deve ser um número inteiro de 1 a 18 dígitos, sem zero à esquerda.\n");
  }
  // A missing release is an error of usage, with its own code 2.
  EXPECT_EQ(WEXITSTATUS(KovraStart("--assina '" + Chave + "' '" + Fonte() + "'")), 2);
  // None of the refused calls above may have left a signature behind.
  EXPECT_FALSE(fs::exists(Fonte() + ".sig"));
  ASSERT_EQ(KovraStart("--assina '" + Chave + "' '" + Fonte() + "' 7"), 0);
  EXPECT_TRUE(Conteudo(Fonte() + ".sig").starts_with("Versao=7\n"));

  // "ChavePublica=" has 13 characters and the line ends in a newline, so the key is what remains
  // after taking off 14.
  EscreveIni({{"Path", Atualizacao().string()}, {"ChavePublica", Linha.substr(13, Linha.size() - 14)}});
  CriaClienteFalso(Local(), "antiga");
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  TRoteiroInteracao Roteiro;
  EXPECT_TRUE(Carrega());
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  EXPECT_EQ(ClienteIniciado().Versao, "nova-versao");
  // The release stored is the one that was signed with the program.
  EXPECT_EQ(Conteudo(VersaoLocal()), "Versao=7\n");
}

TEST_F(CarregaSistemaTest, SoInstalaVersaoPosteriorAInstalada) {
  CriaClienteFalso(Local(), "antiga");
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  ConfereVersoesEmSequencia(
      [&](const TPassoVersao& P, int N) {
        PublicaClienteFalso(Atualizacao(), TFormaPublicacao::Assinado, P.Versao, P.Cliente);
        // The installed program is from January 10, so step 1 is dated the 11th and a higher N
        // later still. The dates thus always favour copying, and the refusals come from the
        // release.
        MudaHorario(Fonte(), 2024, 1, 10 + N, 10, 0, 0);
      },
      [&] { return Carrega(); });
}

TEST_F(CarregaSistemaTest, VersaoInstaladaIlegivelOuSemPrograma) {
  // A stored release that cannot be read, here for its leading zero, stops the update instead of
  // counting as none. The same release may be installed again when the program is gone, but an
  // earlier one is refused even then, which leaves nothing to start.
  const struct {
    const char* Caso;
    const char* Guardada;  // the installed release's file
    bool ComPrograma;
    int64_t Publicada;
    std::vector<std::string> Mostradas;
    const char* Iniciado;  // empty: none
  } Casos[] = {
      {"versão instalada ilegível", "Versao=05\n", true, 9,
       {"O arquivo " + VersaoLocal() + " não contém uma versão."}, "antiga"},
      {"mesma versão sem o programa", "Versao=5\n", false, 5, {}, "nova-versao"},
      {"versão anterior sem o programa", "Versao=5\n", false, 4,
       {"A versão 4 de KovraEmpresarial é anterior à instalada (5).", "Executável não localizado: \n" + Local()}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    Grava(VersaoLocal(), C.Guardada);
    if (C.ComPrograma) {
      CriaClienteFalso(Local(), "antiga");
      MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
    }
    PublicaClienteFalso(Atualizacao(), TFormaPublicacao::Assinado, C.Publicada);
    MudaHorario(Fonte(), 2024, 1, 11, 10, 0, 0);
    TRoteiroInteracao Roteiro;

    // False only in the case that expects no program to start.
    EXPECT_EQ(Carrega(), *C.Iniciado != '\0');
    EXPECT_EQ(Roteiro.Textos(), C.Mostradas);
    if (*C.Iniciado) {
      EXPECT_EQ(ClienteIniciado().Versao, C.Iniciado);
    }
    // Left as it was, or the same release installed again.
    EXPECT_EQ(Conteudo(VersaoLocal()), C.Guardada);
    TearDown();
  }
}

TEST_F(CarregaSistemaTest, ResumoQueConfereInstala) {
  CriaPrograma(Local(), "antiga");
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  CriaPrograma(Fonte(), "nova-versao");
  Assina(Fonte());
  // A sum that matches must not get in the way; the tool runs inside the folder so that the line
  // has the plain file name.
  ASSERT_EQ(Executa({"/bin/sh", "-c", "cd '" + Atualizacao().string() +
                                          "' && sha256sum KovraEmpresarial > KovraEmpresarial.sha256"}),
            0);
  TRoteiroInteracao Roteiro;
  EXPECT_TRUE(Carrega());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
  EXPECT_TRUE(Roteiro.Mostradas().empty());
}

TEST_F(CarregaSistemaTest, FinalizaSoOProgramaLocal) {
  // Running copies of the installed program and of one of the same name
  // elsewhere; the program is a copy of "sleep" so that it really runs.
  fs::create_directories(FRaiz / "outra");
  const fs::path Outra = FRaiz / "outra" / "KovraEmpresarial";
  fs::copy_file("/bin/sleep", Local());
  fs::copy_file("/bin/sleep", Outra);
  MudaHorario(Local(), 2024, 1, 10, 10, 0, 0);
  // Both processes have the same file name and run for 30 seconds, so only the full path of their
  // program tells them apart.
  const pid_t Instalada = Filho({Local(), "30"});
  const pid_t DeFora = Filho({Outra.string(), "30"});
  ASSERT_GT(Instalada, 0);
  ASSERT_GT(DeFora, 0);
  CriaPrograma(Fonte(), "nova-versao");
  Assina(Fonte());

  EXPECT_TRUE(Carrega());
  EXPECT_EQ(Iniciado(), "nova-versao\n");
  // Waits for the end and gives the status, which must show the polite signal: sleep does not
  // ignore SIGTERM.
  const int Status = FimDoFilho(Instalada, true);
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM);
  // Still running, as its program lies in another folder.
  EXPECT_EQ(FimDoFilho(DeFora, false), -1);
}

TEST_F(CarregaSistemaTest, FinalizaQuemIgnoraOPedido) {
  fs::copy_file("/bin/sh", Local());
  const fs::path Pronto = FRaiz / "pronto";
  // The shell ignores SIGTERM first and creates the file after that, so the file's presence proves
  // that the trap is set.
  const pid_t Pid =
      Filho({Local(), "-c", "trap '' TERM; : > '" + Pronto.string() + "'; while :; do sleep 1; done"});
  // Without this wait the request could arrive before the trap and end the shell at once.
  ASSERT_TRUE(AguardaArquivo(Pronto));

  // The process gets 200 milliseconds to obey the request before it is killed.
  EXPECT_TRUE(FinalizaProcessoPorNome(Local(), std::chrono::milliseconds(200)));
  const int Status = FimDoFilho(Pid, true);
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL);
  // The process has ended and been reaped above, so there is nothing left to end and the answer is
  // false.
  EXPECT_FALSE(FinalizaProcessoPorNome(Local(), std::chrono::milliseconds(200)));
}

TEST_F(CarregaSistemaTest, NaoFinalizaProcessoDeOutroUsuario) {
  if (getuid() != 0) GTEST_SKIP() << "starting a process as another user needs root";
  fs::copy_file("/bin/sleep", Local());
  // The other user must be able to reach and run the program inside the test's folder.
  fs::permissions(FRaiz, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
  const pid_t Pid = fork();
  ASSERT_GE(Pid, 0);
  if (Pid == 0) {
    // The group goes first: once the user is no longer root, it could not be changed.
    if (setgid(65534) == 0 && setuid(65534) == 0) execl(Local().c_str(), "KovraEmpresarial", "30", nullptr);
    // Leaves the child at once, without running the exit handlers it inherited from the test
    // program.
    _exit(127);
  }
  // Until the child has become the program.
  std::error_code Erro;
  for (int I = 0; I < 400 && fs::read_symlink("/proc/" + std::to_string(Pid) + "/exe", Erro) != Local(); ++I)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // The loop gives up after 400 waits of 25 ms, 10 seconds, so success is confirmed here. Before
  // the exec the link still points to the test program, and the check below would pass for the
  // wrong reason.
  ASSERT_EQ(fs::read_symlink("/proc/" + std::to_string(Pid) + "/exe", Erro), Local());
  // Root could end this process, so it is spared because of its owner and not for lack of
  // permission.
  EXPECT_FALSE(FinalizaProcessoPorNome(Local(), std::chrono::milliseconds(200)));
  int Status = 0;
  // With WNOHANG, 0 means that the child exists and has not ended.
  EXPECT_EQ(waitpid(Pid, &Status, WNOHANG), 0);
  // The launcher left it running, so the test ends and reaps it itself.
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
}
