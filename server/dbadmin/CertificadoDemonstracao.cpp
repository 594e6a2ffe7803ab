/*
 * Checks three places in turn before making anything: the client's settings, the company's row in
 * the database and the .pfx beside those settings. The path is computed by one function, so the
 * comparison with the station's setting and the generation use the same text. The stored password
 * is deciphered with the server's key and tried on the file; a new password and file are made only
 * when that try fails. The database is committed before the client's settings are written, so a
 * station is first pointed at the file once its password is stored.
 */
#include "server/dbadmin/CertificadoDemonstracao.h"

#include "platform/base/Documentos.h"
#include "platform/crypto/Certificado.h"
#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/IniFile.h"
#include "server/dbadmin/AdministraBanco.h"

namespace fs = std::filesystem;

namespace {

// The stored password opens the file, still valid.
bool Abre(const fs::path& Arquivo, const std::string& Guardada, const TChaveSegredos& Chave) {
  // An empty password or a missing file is settled here, before anything is deciphered or opened.
  if (Guardada.empty() || !fs::exists(Arquivo)) return false;
  try {
    // Opening is not enough: a certificate that expired by now answers false too, so it is made
    // again.
    return TCertificado::DeArquivoPkcs12(Arquivo, LeSegredo(Guardada, Chave)).DataVencimento() > Now();
  } catch (const ECriptografia&) {
    // An ECriptografia from the deciphering or from the opening means "does not open" and leads to
    // a new certificate; exceptions of other types pass to the caller.
    return false;
  }
}

}  // namespace

fs::path ArquivoCertificadoDemonstracao(const fs::path& ArquivoIniCliente) {
  // A bare file name has no parent path, so it is made absolute first: "cliente.ini" in the
  // working folder /app gives /app/CertificadoDemonstracao.pfx.
  return fs::absolute(ArquivoIniCliente).parent_path() / "CertificadoDemonstracao.pfx";
}

bool GaranteCertificadoDemonstracao(const std::string& Caminho, const std::string& ArquivoIniServidor,
                                    const std::string& ArquivoIniCliente) {
  const fs::path Pfx = ArquivoCertificadoDemonstracao(ArquivoIniCliente);
  TIniFile Cliente(ArquivoIniCliente);
  const std::string DaEstacao = Cliente.ReadString("Client", "ArqCertDigital", "");
  // Paths are compared as written, which matches because the setting saved at the end is this same
  // Pfx text. A station naming another file leaves here, before the database is opened.
  if (!DaEstacao.empty() && fs::path(DaEstacao) != Pfx) return false;

  TKvDataBase Banco;
  AbreBancoExistente(Banco, Caminho);
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  // The inner join yields no row when either the company or its billing settings are missing; a
  // null column arrives as an empty text.
  Q.SetSQLText(
      "select coalesce(E.NOME, '') as NOME, coalesce(E.CNPJ, '') as CNPJ,"
      " coalesce(F.SENHACERTIFICADODIGITAL, '') as SENHA from EMPRESAS E"
      " join CONFIGURACAOFATURAMENTO F on F.FK_EMPRESAS = E.PK where E.PK = 1");
  Q.Open();
  const bool Achou = !Q.Eof();
  const std::string Nome = Achou ? Q.FieldByName("NOME").ComoTexto() : "";
  const std::string Cnpj = Achou ? SomenteDigitos(Q.FieldByName("CNPJ").ComoTexto()) : "";
  const std::string Guardada = Achou ? Q.FieldByName("SENHA").ComoTexto() : "";
  Q.Close();
  // The punctuation is gone by now: "12.345.678/0001-95" has 14 digits and passes, while a missing
  // row or an empty CNPJ has 0 and raises.
  if (Cnpj.size() != 14)
    throw EAdministraBanco("A empresa 1 não tem CNPJ nem configuração de faturamento: carregue antes a demonstração.");
  const TChaveSegredos Chave =
      TChaveSegredos::Abre(ArquivoChaveSegredos(fs::absolute(ArquivoIniServidor).parent_path()));
  const bool Feito = !Abre(Pfx, Guardada, Chave);
  if (Feito) {
    const std::string Senha = SegredoAleatorio();
    // The file is written before its password is stored. If the update or the commit then fails,
    // the stored password does not open the new file and the next call makes both again.
    GeraCertificadoDemonstracaoEmpresa(Pfx, Nome, Cnpj, Senha);
    Q.SetSQLText("update CONFIGURACAOFATURAMENTO set SENHACERTIFICADODIGITAL = :SENHA where FK_EMPRESAS = 1");
    Q.Params().ParamByName("SENHA").AsString(GravaSegredo(Senha, Chave));
    Q.ExecutaSQL();
  }
  // Also reached when nothing was made, to end the transaction the query ran in.
  Transacao.Commit();
  // A setting that is not empty already names this file. If this write fails, the next call finds
  // a certificate that opens, answers false and only writes the setting.
  if (DaEstacao.empty()) Cliente.WriteString("Client", "ArqCertDigital", Pfx.string());
  return Feito;
}
