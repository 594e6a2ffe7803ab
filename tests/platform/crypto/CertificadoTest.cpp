#include "platform/crypto/Certificado.h"

#include <gtest/gtest.h>

#include "platform/crypto/LibCriptografia.h"
#include "tests/comum/CertificadosTeste.h"

TEST(Certificado, LeVencimentoECnpjDoPfx) {
  const TCertificadosTeste& T = CertificadosTeste();
  const struct {
    fs::path Arquivo;
    bool Vencido;
  } Casos[] = {
      {T.ClientePfx(), false},
      {T.ClienteVencidoPfx(), true},
      {T.ClienteAntigoPfx(), false},  // RC2/3DES, read through the legacy algorithms
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    const TCertificado Certificado = TCertificado::DeArquivoPkcs12(C.Arquivo, T.Senha);
    EXPECT_EQ(Certificado.CNPJ(), T.Cnpj);
    EXPECT_EQ(Certificado.DataVencimento() < Now(), C.Vencido);
    EXPECT_GT(Certificado.DataVencimento(), Now() - 366);
  }
}

TEST(Certificado, RecusaSenhaErradaEArquivoQueNaoEhPfx) {
  const TCertificadosTeste& T = CertificadosTeste();
  const struct {
    fs::path Arquivo;
    const char* Senha;
    const char* Mensagem;
  } Casos[] = {
      {T.ClientePfx(), "outra", "Senha do certificado digital inválida."},
      {T.ClienteAntigoPfx(), "", "Senha do certificado digital inválida."},
      {T.CA(), T.Senha, "O arquivo não é um certificado digital PKCS#12 (PFX) válido."},
      {T.Pasta() / "nenhum.pfx", T.Senha, "Arquivo do certificado não encontrado: "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    try {
      TCertificado::DeArquivoPkcs12(C.Arquivo, C.Senha);
      ADD_FAILURE() << "aceitou";
    } catch (const ECriptografia& E) {
      EXPECT_TRUE(std::string(E.what()).starts_with(C.Mensagem)) << E.what();
      EXPECT_EQ(std::string(E.what()).find(T.Senha), std::string::npos);
    }
  }
}
