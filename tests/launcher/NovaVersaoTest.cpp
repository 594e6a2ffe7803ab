/*
 * Checks how a new copy of the program is written, verified and put in the place of the installed
 * one. Bytes go in through Escreve, Confere raises EAtualizacao when size or sum differ, and
 * Instala makes the copy the program. Until then the installed file stays as it was, and a copy
 * destroyed early leaves no trace.
 */
#include "launcher/NovaVersao.h"

#include "tests/launcher/AmbienteCarga.h"

namespace {

// SHA-256 of "abc".
const std::string ResumoAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Gives "" when nothing was raised, so an expected empty message means accepted. Exceptions of
// other types pass through and fail the test.
std::string MensagemDe(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EAtualizacao& E) {
    return E.what();
  }
  return "";
}

class NovaVersaoTest : public AmbienteCarga {};

}  // namespace

TEST(LeResumoSha256, PrimeiraPalavraComSessentaEQuatroDigitos) {
  std::string Maiusculo = ResumoAbc;
  // toupper is undefined for negative values, hence the cast to unsigned char first.
  for (char& C : Maiusculo) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  const struct {
    std::string Texto;
    bool Valido;
  } Casos[] = {
      {ResumoAbc, true},
      {ResumoAbc + "  KovraEmpresarial\n", true},
      {ResumoAbc + " *KovraEmpresarial", true},
      {Maiusculo + "\n", true},
      {ResumoAbc.substr(1), false},
      {ResumoAbc + "0", false},
      {ResumoAbc + "*KovraEmpresarial", false},
      {" " + ResumoAbc, false},
      {"", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    if (C.Valido) {
      // The result is in lower case even when the file has capitals.
      EXPECT_EQ(LeResumoSha256(C.Texto, "x.sha256"), ResumoAbc);
    } else {
      EXPECT_EQ(MensagemDe([&] { LeResumoSha256(C.Texto, "x.sha256"); }),
                "O arquivo x.sha256 não contém um resumo SHA-256.");
    }
  }
}

TEST_F(NovaVersaoTest, ConfereTamanhoEResumo) {
  // An empty Resumo means none was published, and then only the size counts. With size 2 the sum
  // matches and the copy is still refused, as one byte too long.
  const struct {
    int64_t Tamanho;
    std::string Resumo;
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      {3, "", ""},
      {3, ResumoAbc, ""},
      {4, "", "A cópia de KovraEmpresarial está incompleta: 3 de 4 bytes."},
      {2, ResumoAbc, "A cópia de KovraEmpresarial está incompleta: 3 de 2 bytes."},
      {3, std::string(64, '0'), "O resumo SHA-256 de KovraEmpresarial não confere com o publicado."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TNovaVersao Nova(Local());
    // Written in two pieces, so size and sum must cover all the calls together.
    Nova.Escreve("ab", 2);
    Nova.Escreve("c", 1);
    EXPECT_EQ(MensagemDe([&] { Nova.Confere(C.Tamanho, C.Resumo); }), C.Mensagem);
  }
}

TEST_F(NovaVersaoTest, SoSubstituiAoInstalar) {
  CriaPrograma(Local(), "antiga", 0700);
  {
    TNovaVersao Nova(Local());
    Nova.Escreve("nova", 4);
    // The installed program and the copy being written.
    EXPECT_EQ(ArquivosSis().size(), 2u);
    EXPECT_EQ(Conteudo(Local()), Programa("antiga"));
  }
  // Abandoned, the copy leaves nothing behind.
  EXPECT_EQ(ArquivosSis(), std::vector<std::string>{"KovraEmpresarial"});

  TNovaVersao Nova(Local());
  Nova.Escreve("nova", 4);
  Nova.Instala({1700000000, 0});
  EXPECT_EQ(Conteudo(Local()), "nova");
  EXPECT_EQ(ArquivosSis(), std::vector<std::string>{"KovraEmpresarial"});
  struct stat St {};
  stat(Local().c_str(), &St);
  // The new file takes the rights of the one it replaces, and the time given to Instala.
  EXPECT_EQ(St.st_mode & 07777, 0700u);
  EXPECT_EQ(St.st_mtim.tv_sec, 1700000000);
}

TEST_F(NovaVersaoTest, PastaInexistente) {
  // The constructor itself raises, before any byte is written.
  EXPECT_TRUE(MensagemDe([&] { TNovaVersao Nova((Sis() / "falta" / "KovraEmpresarial").string()); })
                  .starts_with("Não foi possível criar o arquivo "));
}
