/*
 * Loads PKCS#12 files of the test set and checks what is read from them, which message a refused
 * file or password gives, and that signatures made with the loaded key verify. The signatures are
 * checked by calling OpenSSL directly, so a mistake in the signing code cannot hide behind a
 * matching one in a verifier.
 */
#include "platform/crypto/Certificado.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Resumo.h"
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
    // An expired certificate still loads; its date only tells that it is past. The lower bound
    // below catches a date that was misread as one far back, which would also count as expired.
    EXPECT_EQ(Certificado.DataVencimento() < Now(), C.Vencido);
    EXPECT_GT(Certificado.DataVencimento(), Now() - 366);
  }
}

TEST(Certificado, RecusaSenhaErradaEArquivoQueNaoEhPfx) {
  const TCertificadosTeste& T = CertificadosTeste();
  // An empty password is answered like a wrong one. Messages are compared by their beginning,
  // since the one for an absent file goes on after the colon.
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
      // The message may reach a screen or a log, so the real password must not appear in it.
      EXPECT_EQ(std::string(E.what()).find(T.Senha), std::string::npos);
    }
  }
}

// Each kind signs with its own digest, also after another kind was used with
// the same certificate (and through a copy of it).
TEST(Certificado, AssinaComOResumoDeCadaVez) {
  const TCertificadosTeste& T = CertificadosTeste();
  const TCertificado Certificado = TCertificado::DeArquivoPkcs12(T.ClientePfx(), T.Senha);
  const TCertificado Copia = Certificado;
  const std::string Dados = "<SignedInfo>conteúdo</SignedInfo>";
  const struct {
    TSSLDgst Tipo;
    const char* Nome;
  } Casos[] = {{dgstSHA1, "SHA1"}, {dgstSHA256, "SHA256"}, {dgstSHA1, "SHA1"}, {dgstSHA512, "SHA512"}};
  // SHA1 comes back after SHA256, so a digest kept from the previous signature would show up as a
  // failed verification.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    for (const TCertificado* Com : {&Certificado, &Copia}) {
      const std::string Assinatura = AssinaResumo(Dados, C.Tipo, *Com);
      // The smart pointer frees the context even when the ASSERT below leaves the test early.
      const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Contexto(EVP_MD_CTX_new(),
                                                                           EVP_MD_CTX_free);
      // The public key is taken from the original also for the copy's signature, which shows that
      // both sign with the same key. OpenSSL lends this pointer; it must not be freed.
      ASSERT_EQ(EVP_DigestVerifyInit_ex(Contexto.get(), nullptr, C.Nome, nullptr, nullptr,
                                        X509_get0_pubkey(Certificado.Certificado()), nullptr),
                1);
      // Only 1 means a valid signature; a mismatch gives 0 and errors may be negative, so the
      // result is not tested as a truth value.
      EXPECT_EQ(EVP_DigestVerify(Contexto.get(), reinterpret_cast<const unsigned char*>(Assinatura.data()),
                                 Assinatura.size(), reinterpret_cast<const unsigned char*>(Dados.data()),
                                 Dados.size()),
                1);
    }
  }
}
