// The service invoice's NFS-e operations module over the protocol: the
// company's certificate and municipal web-service credentials in clear only
// for the service invoice's screen and the company; the invoice's packet
// stores only its NFS-e columns, and another company's invoice is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// The three secrets differ from one another, so a column delivered in the place of another fails
// the comparison in the first test. Each is used twice: enciphered when the settings row is
// written, and in clear as the value expected back.
constexpr const char* SenhaPfxNFSe = "Pfx-Nfse-3";
constexpr const char* SenhaWSNFSe = "Ws-Nfse-4";
constexpr const char* FraseWSNFSe = "Frase-Nfse-5";

// NFSE (40) may use company 1 and the service invoice's screen; NFSEFILIAL
// (41) the screen and company 2 only; NFSESEMTELA (42) company 1 and no
// screen. Company 1's billing settings hold the certificate password and
// the web service's password and phrase, enciphered. Service invoice 1 of
// company 1 (RPS 55, goods total 12.34) and invoice 2 of company 2.
void CriaOperacoesNFSe(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // The enciphering uses the key at ArquivoChaveSegredos(). The server has to decipher with that
  // same key, or the clear texts the first test compares would not come back.
  const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
  // The statements run in this order: company 2 comes before invoice 2 and the user rows that
  // refer to it, and customer 10 before both invoices. Company 1 is referred to but not inserted
  // here, so the database must already hold it.
  std::vector<std::string> Comandos = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFSEARQUIVOSXML, NFSEWSUSER,"
      " SENHACERTIFICADODIGITAL, NFSEWSSENHA, NFSEWSFRASESECR) values (71, 1, '/xml/nfse', 'prestador', '" +
          GravaSegredo(SenhaPfxNFSe, Chave) + "', '" + GravaSegredo(SenhaWSNFSe, Chave) + "', '" +
          GravaSegredo(FraseWSNFSe, Chave) + "')",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'TOMADOR', 'S', 1)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CODIGORPS, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES,"
      " NOMECLIENTE, TOTALMERCADORIAS) values (1, 1, 0, 55, date '2024-03-05', 'R', 10, 'TOMADOR', 12.34)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_ENTIDADES)"
      " values (2, 2, 0, date '2024-03-05', 10)",
  };
  // Empresa is the single company the user is linked to, and Tela tells whether the user gets the
  // row for the service invoice's screen. Users 41 and 42 each lack one of the two rights that
  // user 40 has.
  const struct {
    int Pk;
    const char *Nome, *Senha;
    int Empresa;
    bool Tela;
  } Usuarios[] = {{40, "NFSE", "Nfse1", 1, true}, {41, "NFSEFILIAL", "Nfsefilial1", 2, true},
                  {42, "NFSESEMTELA", "Nfsesemtela1", 1, false}};
  for (const auto& U : Usuarios) {
    const std::string Pk = std::to_string(U.Pk);
    // The user's code is the digit 1 followed by the key, so user 40 gets code 140. The password
    // is stored as its hash, while Entra logs in with the plain one from the table above.
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + Pk + ", 1" +
                       Pk + ", '" + U.Nome + "', '" + HashSenhaUsuario(U.Senha, 1000) + "', 'N')");
    // The user's key serves again as the key of this row, which is why the screen's row below can
    // give the same number as FK_USUARIOSPORSISTEMA.
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + Pk + ", 2, " +
                       Pk + ", 'S')");
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + Pk + ", " +
                       std::to_string(U.Empresa) + ", " + Pk + ")");
    // The form's key is looked up by its internal name instead of being fixed here. An insert from
    // a select that finds no form adds nothing and raises no error, so a renamed form would show
    // up only as user 40 being refused.
    if (U.Tela)
      Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, CONSULTA, INCLUE,"
                         " ALTERA, EXCLUE, IMPRIME) select " +
                         Pk + ", PK, " + Pk +
                         ", 'S', 'S', 'S', 'S', 'S', 'S'"
                         " from FORMS where FK_SISTEMAS = 2 and NOMEINTERNO = 'CadNotaFiscalServico'");
  }
  Executa(B.Banco, Comandos);
}

// GoogleTest builds a new fixture for each test, so the invoice changed by one test is not seen by
// the other. Servidor, being a member, already exists when SetUp fills its database.
class OperacoesNFSe : public ::testing::Test {
protected:
  void SetUp() override { CriaOperacoesNFSe(Servidor); }

  std::unique_ptr<TKvSocketConnection> Entra(const std::string& Usuario, const std::string& Senha) {
    auto Conexao = Servidor.Conecta();
    // A refused login throws because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. The exception ends the test and names the user, so a broken login is not
    // taken for a refusal by the module.
    if (!Conexao->Login(Usuario, Senha)) throw std::runtime_error("login de teste recusado: " + Usuario);
    return Conexao;
  }

  // Opens one provider of the module with integer parameters and hands over the open dataset. The
  // dataset is given the address of Modulo, so the caller must keep Modulo alive as long as the
  // dataset. A refusal by the server leaves here as an exception, which both tests count on.
  std::unique_ptr<TKvClientDataSet> LeNFSe(TKvSharedConnection& Modulo, const std::string& Provedor,
                                           const std::vector<std::pair<const char*, int>>& Parametros) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Provedor;
    // The parameters are fetched before any is set, since ParamByName looks them up by name in the
    // list this call fills.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Parametros) D->Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
    D->Abre();
    return D;
  }

  TServidorTeste Servidor;
};

TEST_F(OperacoesNFSe, CredenciaisDaEmpresaEmClaroSoParaQuemTemDireito) {
  const struct {
    const char *Usuario, *Senha, *Recusa;  // Recusa empty: in clear
  } Casos[] = {{"NFSE", "Nfse1", ""},
               {"NFSEFILIAL", "Nfsefilial1", MensagemSegredosSemDireito},
               {"NFSESEMTELA", "Nfsesemtela1", "módulo"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    // Each case logs in on a connection of its own. Modulo is declared after it and so is
    // destroyed first, never outliving the connection it points to.
    auto Conexao = Entra(C.Usuario, C.Senha);
    TKvSharedConnection Modulo;
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMOperacoesNFSe";
    try {
      auto D = LeNFSe(Modulo, "dspEmpresas", {{"iFK_Empresas", 1}});
      // Reached only when the server delivered the data. For a user who should be refused this
      // fails the test, so a missing refusal cannot pass unnoticed.
      ASSERT_STREQ(C.Recusa, "") << "entregou";
      ASSERT_EQ(D->RecordCount(), 1);
      EXPECT_EQ(D->FieldByName("SENHACERTIFICADODIGITAL").AsString(), SenhaPfxNFSe);
      EXPECT_EQ(D->FieldByName("NFSEWSSENHA").AsString(), SenhaWSNFSe);
      EXPECT_EQ(D->FieldByName("NFSEWSFRASESECR").AsString(), FraseWSNFSe);
      EXPECT_EQ(D->FieldByName("NFSEWSUSER").AsString(), "prestador");
      EXPECT_EQ(D->FieldByName("DIRETORIONFSEARQUIVOSXML").AsString(), "/xml/nfse");
    } catch (const EErroServidor& E) {
      // The word in the table is only a marker: the whole message is built here from the module's
      // name. Any other text is compared as it stands, so a refusal of user 40 fails against the
      // empty string.
      if (std::string(C.Recusa) == "módulo")
        EXPECT_EQ(std::string(E.what()), MensagemAcessoNegadoModulo("DMOperacoesNFSe"));
      else
        EXPECT_STREQ(E.what(), C.Recusa);
    }
  }
}

// The municipality's answer stored on the invoice: the NFS-e number, its
// verification code and the status written, the RPS number its screen keeps unchanged, the goods'
// columns the packet lacks as stored; the other company's invoice unread.
TEST_F(OperacoesNFSe, ANotaGravaSoAsColunasDaNFSe) {
  auto Conexao = Entra("NFSE", "Nfse1");
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = Conexao.get();
  Modulo.ChildName = "DMOperacoesNFSe";
  auto Nota = LeNFSe(Modulo, "dspNotasFiscais", {{"iFk_Empresas", 1}, {"iPk", 1}});
  ASSERT_EQ(Nota->RecordCount(), 1);
  Nota->Edit();
  Nota->FieldByName("CODIGONOTA").SetAsInteger(4321);
  Nota->FieldByName("STATUSNOTA").SetAsString("T");
  Nota->FieldByName("NOTAEMITIDA").SetAsString("S");
  Nota->FieldByName("CODIGOVERIFICACAONFS").SetAsString("AB12CD34");
  // Sent on purpose to be ignored: 99 goes in the packet and the row read below must still show
  // 55.
  Nota->FieldByName("CODIGORPS").SetAsInteger(99);
  Nota->Post();
  std::string Erros;
  // Errors reported for the row are gathered as text, so the check after the apply prints the
  // server's reason when it fails.
  Nota->OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
    Erros += E.what();
    Acao = TReconcileAction::raCancel;
  };
  Nota->ApplyUpdates(0);
  EXPECT_EQ(Erros, "");
  {
    // The row is read straight from the database file, because the client's dataset would show the
    // typed values whether or not they were stored.
    TBancoTeste B(Servidor.Arquivo());
    EXPECT_EQ(Linhas(B.Banco, "select CODIGONOTA, STATUSNOTA, NOTAEMITIDA, CODIGOVERIFICACAONFS, CODIGORPS,"
                              " TOTALMERCADORIAS, NOMECLIENTE"
                              " from NOTAFISCALSAIDA where PK = 1"),
              (TLinhas{{"4321", "T", "S", "AB12CD34", "55", "12.34", "TOMADOR"}}));
  }
  // User 40 is linked to company 1 only, and the refusal must come while the dataset is being
  // opened.
  EXPECT_THROW(LeNFSe(Modulo, "dspNotasFiscais", {{"iFk_Empresas", 2}, {"iPk", 2}}), EErroServidor);
}

}  // namespace
