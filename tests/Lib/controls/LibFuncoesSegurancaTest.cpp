// The user's rights as the application server answers them on 127.0.0.1:
// the no-right dialog, another user's consent, the company right and the
// component rights applied to a form.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/LibMsgSemDireito.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

using Driver = TDriverSemJanela;

// The rows must hold what the server's own hash function returns, because the typed passwords are
// checked against them at login and at another user's consent.
std::string Hash(const char* Senha) { return HashSenhaUsuario(Senha, 1000); }

// Users of system 2: COMUM (10) may open CadClientes but not delete there,
// nor open CadProdutos; CHEFE (11) supervises the system; VENDEDOR (13) has
// the system and no form. On CadClientes COMUM's group disables BtnExclui
// and hides BtnImprime; COMUM's own row hides EdObservacao. COMUM works on
// company 1 only.
class Direitos : public ::testing::Test {
protected:
  // The order matters: the rows go in first because COMUM exists only through them, then comes the
  // login, and the environment is filled last, once there is a logged-in connection to point at.
  void SetUp() override {
    TBancoTeste B(Servidor.Arquivo());
    // Rights hang on chains of keys. COMUM (10) has system row 110, and form rows 310 and 311
    // point at 110. Group 20 has system row 200, form row 300 points at 200, and component rows
    // 400 and 401 point at 300. Row 310 refuses EXCLUE on CadClientes while the group's row 300
    // grants it, and the tests expect the refusal to win. CHEFE has ACESSO 'N' but
    // SUPERVISORSISTEMA 'S', which must be enough to authorise.
    Executa(B.Banco, {
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
            Hash("COMUM1") + "', 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (11, 111, 'CHEFE', '" + Hash("CHEFE1") + "')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (13, 113, 'VENDEDOR', '" + Hash("VEND1") + "')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA) values (111, 2, 11, 'N', 'S')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (113, 2, 13, 'S')",
        "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1010, 1, 10)",
        "insert into GRUPOS (PK, CODIGO, NOME) values (20, 20, 'VENDAS')",
        "insert into GRUPOSSISTEMA (PK, FK_GRUPOS, FK_SISTEMAS, ACESSO) values (200, 20, 2, 'S')",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (100, 20, 10)",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'CadClientes')",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (31, 2, 'CadProdutos')",
        "insert into FORMSGRUPO (PK, FK_FORMS, FK_GRUPOSSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (300, 30, 200, 'S', 'S', 'S', 'S', 'S')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (310, 30, 110, 'S', 'S', 'S', 'N', 'S')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (311, 31, 110, 'N', 'N', 'N', 'N', 'N')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (40, 'BtnExclui')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (41, 'BtnImprime')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (42, 'EdObservacao')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (400, 40, 300, 'N', 'S')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (401, 41, 300, 'S', 'N')",
        "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL) values (410, 42, 310, 'S', 'N')",
    });
    // An exception in SetUp makes googletest fail the test and skip its body, so a refused login
    // cannot pass for a refused right.
    if (!Conexao->Login("COMUM", "COMUM1")) throw std::runtime_error("login de teste recusado");
    // ShCLib only borrows the connection; Conexao stays the owner and, being declared earlier, is
    // destroyed after it.
    ShCLib.ParentConnection = Conexao.get();
    ShCLib.ChildName = "DMLib";
    // VerificaDireito receives neither user nor system, so the current ones are set here, in an
    // object shared by the whole process.
    TKvAmbiente& A = KvAmbiente();
    A.NumeroSistema = 2;
    A.iPkUsuario = 10;
    A.NomeUsuario = "COMUM";
    A.RemoteServer = &ShCLib;
  }
  // RemoteServer points at a member of the fixture, so it is cleared before that member is
  // destroyed. The other values stay behind until the next SetUp overwrites them.
  void TearDown() override { KvAmbiente().RemoteServer = nullptr; }

  // The open routine of a form: nothing is opened without the access right.
  static int AbreTela(const std::string& Nome) {
    // A refusal shows its dialog inside this call, so 0 comes back only after that window, and any
    // login opened from it, has closed.
    if (!VerificaDireito(Nome, TipoDireito::Acesso)) return 0;
    return 1;
  }

  // A click on "clicando aqui." and the other user's login.
  void AutorizaCom(const std::string& Usuario, const std::string& Senha) {
    // Handlers are queued and used one per window, in order: this one answers the no-right dialog,
    // and its click brings up the login that the next one answers. Call this before the check that
    // opens the dialog.
    Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Clica(*Driver::Procura<TLabel>(Form, "LbAutorizacao")); });
    // The name and password are captured by copy because the handler runs after AutorizaCom has
    // returned, when its reference parameters may be gone.
    Janelas.QuandoAbrir([Usuario, Senha](TCustomForm& Form) {
      Driver::Clica(*Driver::Procura<TKvEditChar>(Form, "EdNomeUsuario"));
      Driver::Digita(Usuario);
      Driver::Clica(*Driver::Procura<TKvEditChar>(Form, "EdSenha"));
      Driver::Digita(Senha);
      Driver::Clica(*Driver::Procura<TButton>(Form, "BtnOk"));
    });
  }

  // The list grows through the whole test and keeps the opening order, so a second refusal adds to
  // the windows of the first.
  std::vector<std::string> FormsMostrados() const {
    std::vector<std::string> R;
    for (const auto& F : Janelas.Mostrados()) R.push_back(F.Classe);
    return R;
  }

  // Members are built in declaration order, and Conexao's initialiser calls Servidor, so the
  // server has to stay above it.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection ShCLib;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(Direitos, DireitoConcedidoNaoMostraNada) {
  EXPECT_EQ(AbreTela("CadClientes"), 1);
  EXPECT_TRUE(VerificaDireito("CadClientes", TipoDireito::Altera));
  EXPECT_TRUE(Janelas.Mostrados().empty());
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Row 311 denies everything on CadProdutos. The refusal is a form, so it is found in Janelas,
// while Roteiro, which collects plain messages, stays empty.
TEST_F(Direitos, SemDireitoMostraODialogoEOkNaoAbreNada) {
  EXPECT_EQ(AbreTela("CadProdutos"), 0);
  ASSERT_EQ(FormsMostrados(), std::vector<std::string>{"TLibMsgErroDireito"});
  EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Usuário sem Direito");
  EXPECT_EQ(Janelas.Mostrados()[0].Textos.at(0),
            "Usuário sem Direito.  Entre em contato com o Administrador do Sistema.");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The login is typed in lower case although the stored name is CHEFE and the hash is of CHEFE1, so
// both must match regardless of the case typed.
TEST_F(Direitos, AutorizanteComDireitoLiberaUmaVez) {
  AutorizaCom("chefe", "chefe1");
  EXPECT_TRUE(VerificaDireito("CadClientes", TipoDireito::Exclui));
  EXPECT_EQ(FormsMostrados(), (std::vector<std::string>{"TLibMsgErroDireito", "TLibSenhaOpcional"}));
  // Consent must not switch users: COMUM (10) remains the current user after CHEFE has authorised.
  EXPECT_EQ(KvAmbiente().iPkUsuario, 10);
  // The consent was for that operation only: the next one asks again.
  EXPECT_EQ(AbreTela("CadProdutos"), 0);
  // Two windows came from the consent and one from this refusal. No handler was queued for the
  // third, and it ends without granting anything.
  EXPECT_EQ(FormsMostrados().size(), 3u);
}

// VENDEDOR's password and system access are good, but no form row exists for him, so the refusal
// comes after the login and as a message.
TEST_F(Direitos, AutorizanteSemDireitoRecusa) {
  AutorizaCom("VENDEDOR", "VEND1");
  EXPECT_EQ(AbreTela("CadProdutos"), 0);
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Usuário Autorizante sem direito. Contate o Supervisor do Sistema."});
}

TEST_F(Direitos, SenhaErradaDoAutorizanteMantemALoginAberta) {
  Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Clica(*Driver::Procura<TLabel>(Form, "LbAutorizacao")); });
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    Driver::Clica(*Driver::Procura<TKvEditChar>(Form, "EdNomeUsuario"));
    Driver::Digita("CHEFE");
    Driver::Clica(*Driver::Procura<TKvEditChar>(Form, "EdSenha"));
    Driver::Digita("ERRADA");
    Driver::Clica(*Driver::Procura<TButton>(Form, "BtnOk"));
    // mrNone means that the failed login did not close the window, which is why the same handler
    // can still click BtnCancela.
    EXPECT_EQ(Form.ModalResult(), mrNone);
    Driver::Clica(*Driver::Procura<TButton>(Form, "BtnCancela"));
  });
  EXPECT_FALSE(VerificaDireito("CadProdutos", TipoDireito::Acesso));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Usuário ou Senha Inválido"});
}

TEST_F(Direitos, TelaNaoCadastrada) {
  TDireitosForm D;
  // A form with no row in FORMS is reported by name and counts as refused, not as free to open.
  EXPECT_FALSE(LeDireitosForm(2, 10, "CadInexistente", D));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tela:CadInexistente não cadastrada..."});
}

TEST_F(Direitos, DireitoDaEmpresa) {
  EXPECT_TRUE(TemDireitoEmpresa(2, 10, 1, true));
  // The last argument decides whether a refusal is announced: company 99 is refused both times,
  // but the message appears only with true. Company 1 passes through row 1010.
  EXPECT_FALSE(TemDireitoEmpresa(2, 10, 99, false));
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_FALSE(TemDireitoEmpresa(2, 10, 99, true));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Usuário:COMUM sem direito a esta empresa..."});
}

TEST_F(Direitos, ComponentesDesabilitadosEEscondidosPeloNome) {
  // Two sources, because hiding EdObservacao must also hide the OBSERVACAO column of a grid on the
  // same source, and leave a grid on another source alone.
  TDataSource Fonte, OutraFonte;
  TForm Form(nullptr);
  // The form is matched to its row in FORMS by this name; the components below are matched by
  // theirs.
  Form.SetName("CadClientes");
  auto Botao = [&](const char* Nome) {
    auto* B = new TButton(&Form);
    B->SetName(Nome);
    B->SetParent(&Form);
    return B;
  };
  TButton* BtnExclui = Botao("BtnExclui");
  TButton* BtnImprime = Botao("BtnImprime");
  auto* Rotulo = new TLabel(&Form);
  Rotulo->SetParent(&Form);
  auto* EdObservacao = new TKvDbEditChar(&Form);
  EdObservacao->SetName("EdObservacao");
  EdObservacao->SetParent(&Form);
  EdObservacao->Kovra()->AtribuiLabelAssociado(Rotulo);
  EdObservacao->AtribuiDataSource(&Fonte);
  EdObservacao->AtribuiDataField("Observacao");
  auto Grade = [&](TDataSource& F) {
    auto* G = new TKvDbGrid(&Form);
    G->SetParent(&Form);
    G->SetDataSource(&F);
    G->AdicionaColuna("Nome");
    G->AdicionaColuna("OBSERVACAO");
    return G;
  };
  TKvDbGrid* Grid = Grade(Fonte);
  TKvDbGrid* OutroGrid = Grade(OutraFonte);
  auto* Seguranca = new TKvSeguranca(&Form);

  // The second pass must change nothing. It also guards the restore below: if it recorded the
  // already hidden state as the original one, RestauraComponentes would bring nothing back.
  for (int Vez = 1; Vez <= 2; ++Vez) {
    SCOPED_TRACE(Vez);
    Seguranca->AplicaDireitos();
    EXPECT_FALSE(BtnExclui->Enabled());
    EXPECT_TRUE(BtnExclui->Visible());
    EXPECT_FALSE(BtnImprime->Visible());
    EXPECT_FALSE(EdObservacao->Visible());
    EXPECT_FALSE(Rotulo->Visible());
    EXPECT_TRUE(Grid->Columns()[0]->Visible);
    EXPECT_FALSE(Grid->Columns()[1]->Visible);
    EXPECT_TRUE(OutroGrid->Columns()[1]->Visible);
  }
  // Form code may ask for a control to be enabled or shown, but while the rights are applied the
  // denial wins over the request.
  Seguranca->HabilitaControle(*BtnExclui, true);
  EXPECT_FALSE(BtnExclui->Enabled());
  Seguranca->MostraControle(*BtnImprime, true);
  EXPECT_FALSE(BtnImprime->Visible());

  // Restoring reaches what was hidden indirectly too: the associated label and the grid column.
  Seguranca->RestauraComponentes();
  EXPECT_TRUE(BtnExclui->Enabled());
  EXPECT_TRUE(BtnImprime->Visible());
  EXPECT_TRUE(EdObservacao->Visible());
  EXPECT_TRUE(Rotulo->Visible());
  EXPECT_TRUE(Grid->Columns()[1]->Visible);
}

}  // namespace
