// The supplier and carrier forms over a real database, driven by component
// names: the insert through the search by document, the document checks
// within the company scope, the person kind, the addresses of types 1 and 2,
// the contacts, the save's check of the supplier's roles and the print
// button's kind; the printouts of the entity groups and regions, and the
// transfer of an entity's movements; the sellers; the entity labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/EtiquetasEntidades.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/cadastros/TransferenciaMovimentoEntidades.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// A lookup stays enabled for its buttons: its edit says whether it can be typed in.
bool Habilitado(const TWinControl* C) {
  if (auto* Combo = dynamic_cast<const TKvCustomComboBox1*>(C)) return Combo->Edit()->Enabled();
  return C->Enabled();
}

// Seeds three entities around the company in use (company 1 of group 1) and lends the tests the
// steps a user would take. Entity 50 is a supplier of the group and 51 a customer only. Entity 60
// is a supplier tied to company 3 and to no group, so it stands for what the forms must leave out.
class CadFornecedores : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                    // A supplier of the group, a customer that is nothing else, an entity of another company.
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA,"
                    " PESSOAJURIDICA, FK_GRUPOEMPRESAS, FK_SITUACAO, FK_PAISES, CNPJ) values (50, 50,"
                    " 'FORNECEDOR DO GRUPO', 'FORN', 'N', 'S', 'N', 'N', 'S', 1, 1, 1, '11.222.333/0001-81')",
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA,"
                    " PESSOAJURIDICA, FK_GRUPOEMPRESAS, FK_SITUACAO, FK_PAISES, CPF) values (51, 51, 'SO CLIENTE',"
                    " 'CLI', 'S', 'N', 'N', 'N', 'N', 1, 1, 1, '111.444.777-35')",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, PESSOAJURIDICA,"
                    " FK_EMPRESAS, CPF) values (60, 60, 'DE OUTRA EMPRESA', 'OUTRA', 'N', 'S', 'N', 3,"
                    " '529.982.247-25')"});
    // Runs after the inserts, so that the reloaded shop configuration takes in the
    // CONFIGURACAOLOJA row just written. A test that inserts more configuration has to call it
    // again.
    RecarregaConfiguracaoLoja();
  }
  // Builds the screen through the definition's factory when there is one, else as a plain
  // TTelaGenerica. Key 0 opens the form's own list, another key that single record. The caller
  // owns the form. EXPECT is used since a googletest ASSERT needs a function returning void.
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe, int Chave = 0) {
    const DefinicaoTela& Definicao = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica ? Definicao.Fabrica(nullptr)
                                                          : new TTelaGenerica(nullptr, Definicao));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // Presses a button by component name, and only an enabled one. A failed ASSERT leaves just this
  // helper, so the calling test runs on after the failure is recorded.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // Types as a user would: enter the control, change the value, leave it. The value goes straight
  // to the dataset field, so the handlers have to be called by hand. Checks that hang on OnExit
  // would not run if a test only set the field through Campo.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Valor) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    ASSERT_NE(Controle, nullptr) << Nome;
    if (Controle->OnEnter) Controle->OnEnter(Controle);
    Campo(Tela, Nome).SetAsString(Valor);
    if (Controle->OnExit) Controle->OnExit(Controle);
  }
  // The search by document of the next insert: the document typed, then Confirma.
  void Pesquisa(const char* Documento, bool Cpf = false) {
    // Only prepares the answer. The callback runs when the search window opens, so this has to
    // come before the click on BtnInclue. Documento is captured as a pointer, so its text must
    // live until then; the tests pass literals.
    Janelas.QuandoAbrir([Documento, Cpf](TCustomForm& Form) {
      auto& D = dynamic_cast<TPesqEntidadeCnpjCpf&>(Form);
      // The edit works in either CNPJ or CPF mode. For a CPF, the switch text followed by Enter
      // changes the mode first. An edit already in CPF mode is left as it is, and for a CNPJ the
      // mode is taken as it comes.
      if (Cpf && D.EdCnpjCpf->ModoCnpjCpf() == ecCnpj) {
        D.EdCnpjCpf->SetText(TextoTrocaCnpj);
        char32_t Enter = U'\r';
        D.EdCnpjCpf->KeyPress(Enter);
      }
      D.EdCnpjCpf->SetText(Documento);
      D.BtnConfirma->Click();
    });
  }
  // A new record through a search by a new document, with code and name.
  std::unique_ptr<TTelaGenerica> Novo(const char* Classe, const char* Documento, bool Cpf = false) {
    // The search answer is set up between opening the form and the insert, since the insert is
    // what opens the search. Code 7 is what the tests later use to find and delete the record. An
    // empty document confirms the search without one and leaves a blank record to fill in.
    auto Tela = Abre(Classe);
    Pesquisa(Documento, Cpf);
    Clica(*Tela, "BtnInclue");
    Campo(*Tela, "Codigo").SetAsInteger(7);
    Digita(*Tela, "Nome", "NOVO");
    return Tela;
  }
  // Counts all texts the script has recorded, questions as well as plain messages. Tests take the
  // count before a step and compare it afterwards, which also proves that a step stayed silent.
  size_t Mensagens() const { return Roteiro.Textos().size(); }
  std::string Ultima() const { return Roteiro.Textos().empty() ? "" : Roteiro.Textos().back(); }

  // Declared first, so it is destroyed last: the window driver and the script go away while the
  // session still exists. Forms are locals of the tests and are gone before all three.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The kind of document typed in the search decides the person kind and which document field is
// filled, while the form's class decides the role. A CPF on the supplier form gives
// N|390.533.447-05||S| and on the carrier form N|390.533.447-05||N|S.
TEST_F(CadFornecedores, DocumentoDaPesquisaDaOTipoDePessoa) {
  const struct {
    const char* Classe;
    const char* Documento;
    bool Cpf;
    const char* Esperado;  // kind|CPF|CNPJ|supplier|carrier
  } Casos[] = {
      {"TCadFornecedores", "390.533.447-05", true, "N|390.533.447-05||S|"},
      {"TCadFornecedores", "45.997.418/0001-53", false, "S||45.997.418/0001-53|S|"},
      {"TCadTransportadoras", "390.533.447-05", true, "N|390.533.447-05||N|S"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + " " + C.Documento);
    auto Tela = Novo(C.Classe, C.Documento, C.Cpf);
    Clica(*Tela, "BtnGrava");
    // FORNECEDOR has no coalesce: a null there would make the whole concatenation null, so the
    // carrier form has to write an explicit N. TRANSPORTADORA may be null on a supplier and then
    // reads as empty.
    EXPECT_EQ(Sessao.Valor("select PESSOAJURIDICA || '|' || coalesce(CPF, '') || '|' || coalesce(CNPJ, '') || '|' ||"
                           " FORNECEDOR || '|' || coalesce(TRANSPORTADORA, '') from ENTIDADES where CODIGO = 7"),
              C.Esperado);
    // Frees code 7 and the document for the next case. The CPF is used twice, and the search would
    // otherwise find the first record instead of starting a new one.
    Sessao.Executa({"delete from ENTIDADES where CODIGO = 7"});
  }
}

// A repeated CNPJ can be confirmed by the user, a repeated CPF cannot. Both are looked up within
// the group only, so the CPF of entity 60 passes without a word.
TEST_F(CadFornecedores, DocumentosDeOutrasEntidadesDoGrupo) {
  const char* const Pergunta =
      "Já existe um Cliente/Fornecedor/Transportadora com este CNPJ. \n50 - FORNECEDOR DO GRUPO\nConfirma este CNPJ ?";
  const struct {
    const char* Classe;
    const char* Campo;
    const char* Valor;
    const char* Resposta;  // empty: none expected
    const char* Mensagem;  // empty: none
  } Casos[] = {
      // Another supplier's CNPJ asks; confirmed it stays.
      {"TCadFornecedores", "CNPJ", "11.222.333/0001-81", "Sim", Pergunta},
      // The CPF of any entity of the group is refused, of another company's not.
      {"TCadFornecedores", "CPF", "111.444.777-35", "", "Já existe um Clientes com este CPF. 51 - SO CLIENTE"},
      {"TCadFornecedores", "CPF", "529.982.247-25", "", ""},
      // A supplier that is no carrier: no question on the carrier form.
      {"TCadTransportadoras", "CNPJ", "11.222.333/0001-81", "", ""},
      {"TCadTransportadoras", "CPF", "111.444.777-35", "", "Já existe uma Transportadora com este CPF. 51 - SO CLIENTE"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + " " + C.Valor);
    // The search is confirmed empty on purpose: the document is typed later in the form's own
    // field, so the check under test is the field's and not that of the search.
    auto Tela = Novo(C.Classe, "");
    // The kind comes first because it rules which document field can be used: CPF for N, CNPJ for
    // S.
    Digita(*Tela, "PessoaJuridica", std::string(C.Campo) == "CPF" ? "N" : "S");
    // Taken after the kind was changed, so that only what typing the document brings up is
    // counted.
    const size_t Antes = Mensagens();
    // The answer has to be waiting before the value is typed, as the question comes while Digita
    // leaves the field.
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    Digita(*Tela, C.Campo, C.Valor);
    ASSERT_EQ(Mensagens(), Antes + (*C.Mensagem ? 1 : 0)) << Ultima();
    if (*C.Mensagem) {
      EXPECT_EQ(Ultima(), C.Mensagem);
    }
    // A value stays when nothing was said or when the question was answered. The supplier's CNPJ
    // has both a message and the answer Sim, so one row is expected. The CPF of entity 51 has a
    // message without an answer, so none is.
    const bool Aceito = !*C.Mensagem || *C.Resposta;
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ENTIDADES where CODIGO = 7 and ") + C.Campo + " = '" +
                           C.Valor + "'"),
              Aceito ? "1" : "0");
    // Modes 1 (insert) and 2 (edit) mean that the record is still open after the save. It is then
    // cancelled, which asks for confirmation. After a completed save there is nothing to cancel,
    // and Clica would fail on a disabled button.
    if (Tela->Barra().Modo() == 1 || Tela->Barra().Modo() == 2) {
      Roteiro.Responde("Sim");
      Clica(*Tela, "BtnCancela");
    }
    Sessao.Executa({"delete from ENTIDADES where CODIGO = 7"});
  }
}

// A record that starts as a company but has no documents yet has nothing to lose, so the change to
// N asks nothing. It still moves the enabled field from CNPJ to CPF.
TEST_F(CadFornecedores, EmpresaSemDocumentosViraPessoaSemPergunta) {
  auto Tela = Novo("TCadFornecedores", "");
  ASSERT_EQ(Campo(*Tela, "PessoaJuridica").AsString(), "S");
  const size_t Antes = Mensagens();
  Digita(*Tela, "PessoaJuridica", "N");
  EXPECT_EQ(Mensagens(), Antes) << Ultima();
  EXPECT_TRUE(Tela->ControleDoCampo("CPF")->Enabled());
  EXPECT_FALSE(Tela->ControleDoCampo("CNPJ")->Enabled());
}

TEST_F(CadFornecedores, SoClienteNaoEListadoMasAbrePelaChave) {
  auto Lista = Abre("TCadFornecedores");
  // Of the three seeded entities only 50 is listed: 51 has neither the supplier nor the expense
  // role and 60 is out of scope.
  EXPECT_EQ(Lista->DataSet().RecordCount(), 1);
  EXPECT_EQ(Campo(*Lista, "Codigo").AsInteger(), 50);
  // Opening by key goes past the list's filter, so an entity without the form's roles can be shown
  // and edited. The check of the roles comes at the save.
  auto Tela = Abre("TCadFornecedores", 51);
  ASSERT_EQ(Campo(*Tela, "Nome").AsString(), "SO CLIENTE");
  Clica(*Tela, "BtnAltera");
  const size_t Antes = Mensagens();
  Clica(*Tela, "BtnGrava");
  ASSERT_EQ(Mensagens(), Antes + 1);
  EXPECT_EQ(Ultima(), "Deve ser espeficicado como Fornecedor ou Despesa.");
  // The refused save keeps the form in edit mode, so the user can still set a role.
  EXPECT_EQ(Tela->Barra().Modo(), 2);
}

// A document already held by an entity outside the carrier role does not start a new record. After
// the question is confirmed, the existing entity is opened for editing and gains the role at the
// save.
TEST_F(CadFornecedores, TransportadoraDeUmFornecedorContinuaFornecedor) {
  auto Tela = Abre("TCadTransportadoras");
  // Novo is not used here: it would go on to write code 7 and a new name, which in this path would
  // overwrite those of entity 50.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TPesqEntidadeCnpjCpf&>(Form);
    D.EdCnpjCpf->SetText("11.222.333/0001-81");
    D.BtnConfirma->Click();
  });
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnInclue");
  EXPECT_EQ(Ultima(), "Entidade já cadastrada, deseja ativá-la também como Transportadora ?");
  // Mode 2 and not 1: the insert button ended in an edit of the entity found.
  ASSERT_EQ(Tela->Barra().Modo(), 2);
  Clica(*Tela, "BtnGrava");
  // The carrier role is added to the supplier role and does not replace it, hence SS.
  EXPECT_EQ(Sessao.Valor("select FORNECEDOR || TRANSPORTADORA from ENTIDADES where PK = 50"), "SS");
}

// Saving one address starts the next until the kind's types are used up. For a person the first
// row comes with type 1 and the next with type 2, giving 12; for a company there is only type 2.
// The test never sets the type itself.
TEST_F(CadFornecedores, EnderecosDeTiposUmEDois) {
  const struct {
    const char* Classe;
    const char* Pessoa;
    const char* Tipos;
  } Casos[] = {{"TCadFornecedores", "N", "12"},
               {"TCadFornecedores", "S", "2"},
               {"TCadTransportadoras", "N", "12"},
               {"TCadTransportadoras", "S", "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + " " + C.Pessoa);
    auto Tela = Novo(C.Classe, "");
    Digita(*Tela, "PessoaJuridica", C.Pessoa);
    TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("Enderecos");
    Enderecos.Barra->Botao(TB::bInclue)->Click();
    std::string Tipos;
    // The limit of four turns ends the loop even if the form kept starting rows. The comparison of
    // the types would then fail instead of the test hanging.
    for (int Vez = 0; Vez < 4 && Enderecos.Barra->EditandoItem(); ++Vez) {
      Tipos += Enderecos.DataSet.FieldByName("FK_TipoEnderecos").AsString();
      Enderecos.DataSet.FieldByName("CEP").SetAsString("01001-000");
      Enderecos.DataSet.FieldByName("Endereco").SetAsString("RUA " + std::to_string(Vez));
      Enderecos.Barra->Botao(TB::bGrava)->Click();
    }
    EXPECT_EQ(Tipos, C.Tipos);
    EXPECT_FALSE(Enderecos.Barra->EditandoItem());
    // Answers the confirmation asked when the unsaved record is cancelled.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
}

// The entity has addresses of types 2 and 3, and these two forms work with types 1 and 2. The type
// 3 row must not be shown, and it must survive a save that deletes the visible one.
TEST_F(CadFornecedores, EnderecoDoClienteNemApareceNemEApagado) {
  Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 50, 2, 'DOIS')",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (2, 50, 3, 'TRES')"});
  for (const char* Classe : {"TCadFornecedores", "TCadTransportadoras"}) {
    SCOPED_TRACE(Classe);
    auto Tela = Abre(Classe, 50);
    TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("Enderecos");
    ASSERT_EQ(Enderecos.DataSet.RecordCount(), 1);
    Clica(*Tela, "BtnAltera");
    // Confirms the deletion of the address, so it has to be set before the click on the delete
    // button.
    Roteiro.Responde("Sim");
    Enderecos.Barra->Botao(TB::bExclue)->Click();
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Sessao.Valor("select list(ENDERECO) from ENTIDADESENDERECOS"), "TRES");
    // Puts the deleted row back with the same key, so the second form starts from the same two
    // addresses.
    Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 50, 2, 'DOIS')"});
  }
}

// The supplier's accounts of types 9 and 10 of the current company: a
// synthetic one refused, both written, then one changed and the other
// deleted; the row of another company stays.
TEST_F(CadFornecedores, ContasContabeisDosTipos9e10) {
  // Turns on the accounting integration for company 1 and creates one synthetic account (2.1.1)
  // and two that accept entries. The type 9 row of company 3 is there to show that reading and
  // saving keep to the current company.
  Sessao.Executa({"insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, INTEGRACOMCONTABILIDADE) values (1, 'S')",
                  "insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (1, 1, '2.1.1', 11, 'FORNECEDORES', 'S')",
                  "insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (2, 1, '2.1.1.01', 12, 'FORNECEDORES NACIONAIS', 'N')",
                  "insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (3, 1, '1.1.5.01', 21, 'ADIANTAMENTOS A FORNECEDORES', 'N')",
                  "insert into CONTACONTABILANALITICA (FK_ENTIDADES, FK_EMPRESAS, FK_TIPOCONTACONTABIL, CONTA)"
                  " values (50, 3, 9, '9.9.9')"});
  RecarregaConfiguracaoLoja();
  // Reads the stored accounts as company:type:account, each followed by a space, in a fixed order.
  // One string then shows rows added, changed, removed and left alone.
  auto Lidas = [this] {
    std::string R;
    for (const auto& L : Sessao.Linhas("select FK_EMPRESAS || ':' || FK_TIPOCONTACONTABIL || ':' || CONTA from"
                                       " CONTACONTABILANALITICA where FK_ENTIDADES = 50"
                                       " order by FK_EMPRESAS, FK_TIPOCONTACONTABIL"))
      R += L.at(0) + " ";
    return R;
  };
  auto Tela = Abre("TCadFornecedores", 50);
  auto* Conta = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCCalcContaContabil");
  auto* Adiantamentos = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCCalcContaCreditos");
  ASSERT_NE(Conta, nullptr);
  ASSERT_NE(Adiantamentos, nullptr);
  // Empty although the supplier has a type 9 account: that one belongs to company 3.
  EXPECT_EQ(Conta->LeText(), "");
  Clica(*Tela, "BtnAltera");
  Conta->AtribuiText("2.1.1");
  // Setting the text does not stand for leaving the control, so the exit handler is called by
  // hand. It refuses the synthetic account and clears the text.
  Conta->OnExit(Conta);
  EXPECT_EQ(Ultima(), "Não é permitido lançamentos em Contas Contábeis Sintéticas.");
  EXPECT_EQ(Conta->LeText(), "");
  // Counted after the refusal. The equal count at the end then proves that both accepted accounts
  // and both saves brought up no message.
  const size_t Antes = Mensagens();
  Conta->AtribuiText("2.1.1.01");
  Conta->OnExit(Conta);
  Adiantamentos->AtribuiText("1.1.5.01");
  Adiantamentos->OnExit(Adiantamentos);
  Clica(*Tela, "BtnGrava");
  // The first lookup is stored as type 9 and the second as type 10.
  EXPECT_EQ(Lidas(), "1:9:2.1.1.01 1:10:1.1.5.01 3:9:9.9.9 ");
  EXPECT_EQ(Conta->LeText(), "2.1.1.01");

  // No exit handler is called this time: the save itself takes the texts of the two lookups. A
  // changed text updates the row, and an empty one deletes it, so type 10 disappears for company
  // 1.
  Clica(*Tela, "BtnAltera");
  Conta->AtribuiText("1.1.5.01");
  Adiantamentos->AtribuiText("");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Lidas(), "1:9:1.1.5.01 3:9:9.9.9 ");
  EXPECT_EQ(Mensagens(), Antes);
}

// The supplier's e-mail flags can be set on an e-mail (type 1) only.
TEST_F(CadFornecedores, MarcasDeEmailSoNoTipoEmail) {
  auto Tela = Novo("TCadFornecedores", "");
  TTelaGenerica::TDetalhe& Internet = *Tela->Detalhe("Internet");
  // One letter for each flag, S when its control is enabled. Both follow the same rule, so the
  // only expected results are SS and NN.
  auto Marcas = [&Internet] {
    std::string R;
    for (const char* Campo : {"EMISSAONFE", "FINANCEIRO"}) R += Habilitado(Internet.Controles.at(Campo)) ? "S" : "N";
    return R;
  };
  Internet.Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Marcas(), "NN");
  // The type is set on the field without entering or leaving a control, so the flags have to
  // follow the change of the field's value itself.
  TField& Tipo = Internet.DataSet.FieldByName("FK_TipoEnderecoInternet");
  const struct {
    int Tipo;
    const char* Marcas;
  } Casos[] = {{1, "SS"}, {2, "NN"}, {1, "SS"}};
  // Type 1 is tried again after type 2, to show that the flags come back. It also leaves the row
  // an e-mail, as the next steps need.
  for (const auto& C : Casos) {
    Tipo.SetAsInteger(C.Tipo);
    EXPECT_EQ(Marcas(), C.Marcas) << C.Tipo;
  }
  Internet.DataSet.FieldByName("EnderecoInternet").SetAsString("compras@fornecedor.com.br");
  Internet.DataSet.FieldByName("EmissaoNFe").SetAsString("S");
  Internet.Barra->Botao(TB::bGrava)->Click();
  // Saving an insert starts the next one.
  if (Internet.Barra->EditandoItem() && Internet.DataSet.State() == TDataSetState::dsInsert)
    Internet.Barra->Botao(TB::bCancela)->Click();
  ASSERT_FALSE(Internet.Barra->EditandoItem());
  ASSERT_EQ(Internet.DataSet.RecordCount(), 1);
  // Type 1 alone is not enough: with no row being edited the flags stay disabled, and the edit
  // below enables them again.
  EXPECT_EQ(Marcas(), "NN");
  Internet.Barra->Botao(TB::bAltera)->Click();
  EXPECT_EQ(Marcas(), "SS");
  Tipo.SetAsInteger(2);
  EXPECT_EQ(Marcas(), "NN");
  Internet.Barra->Botao(TB::bCancela)->Click();
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
}

TEST_F(CadFornecedores, ContatoDaTransportadoraGuardaCelularSkypeEPadrao) {
  // The contact is added to an unsaved carrier, so its link to the entity is checked only after
  // the main save, by joining on code 7.
  auto Tela = Novo("TCadTransportadoras", "");
  TTelaGenerica::TDetalhe& Contatos = *Tela->Detalhe("Contatos");
  Contatos.Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Contatos.DataSet.FieldByName("Padrao").AsString(), "N");
  for (const auto& [Nome, Valor] : {std::pair{"Nome", "JOSE"}, std::pair{"Celular", "(11)98888-7777"},
                                    std::pair{"Skype", "jose.transp"}, std::pair{"Padrao", "S"}})
    Contatos.DataSet.FieldByName(Nome).SetAsString(Valor);
  Contatos.Barra->Botao(TB::bGrava)->Click();
  // Saving the contact may have started another insert. That blank row is cancelled before the
  // main record is saved.
  if (Contatos.Barra->EditandoItem()) Contatos.Barra->Botao(TB::bCancela)->Click();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select C.CELULAR || ' ' || C.SKYPE || ' ' || C.PADRAO from ENTIDADESCONTATO C"
                         " join ENTIDADES E on E.PK = C.FK_ENTIDADES where E.CODIGO = 7"),
            "(11)98888-7777 jose.transp S");
}

TEST_F(CadFornecedores, ImprimeAbreASelecaoDoTipo) {
  std::vector<std::string> Chamadas;
  // Puts a recorder in front of the routine opener. It notes the routine and its first argument,
  // then passes the call on, so the real selection window still opens. The argument must exist and
  // be an int, otherwise at() or std::get throws.
  DefineAberturaRotinas([&Chamadas](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    Chamadas.push_back(Rotina + "|" + std::to_string(std::get<int>(V.at(0))));
    return AbreRotinaPorNome(Rotina, Dono, V);
  });
  std::string Abertos;
  for (const char* Classe : {"TCadFornecedores", "TCadTransportadoras"}) {
    auto Tela = Abre(Classe);
    // Reads the caption while the window is open and closes it at once, so the click on the print
    // button can return.
    Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
      Abertos += F.Caption() + "; ";
      F.Close();
    });
    Clica(*Tela, "BtnImprime");
  }
  // The recorder holds a reference to the local Chamadas, so the normal opener must be back in
  // place before this test ends.
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(Chamadas, (std::vector<std::string>{"AbreSelConsultaEntidades|1", "AbreSelConsultaEntidades|2"}));
  EXPECT_EQ(Abertos, "Seleção de Impressão de Fornecedores/Despesas:; Seleção de Impressão de Transportadoras:; ");
}

// Both printouts use the same selection window with different texts, layouts and limits. The user
// types a layout's code while the print call receives its key: code 1 gives key 60, code 2 gives
// key 61. Codes in the title are padded to six digits, so 3 becomes 000003, but go into the
// parameters unpadded. Empty limits become 0 and 9999.
TEST_F(CadFornecedores, ListagensDeGruposERegioes) {
  Sessao.Executa({"insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 3, 'A', 1)",
                  "insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 15, 'B', 1)",
                  "insert into REGIAO (PK, CODREGIAO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 4, 'SUL', 1)",
                  "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (12, 12, 'Grupos')",
                  "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (13, 13, 'Regioes')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (60, 12, 1, 'G')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (61, 13, 2, 'R')"});
  const struct {
    void (*Abre)(TComponent*);
    const char *Inicial, *Final, *Layout;
    int Pk;
    const char* Titulo;
    std::vector<std::string> Parametros;
  } Casos[] = {
      {AbreSelRelatorioGrupoEntidades, "3", "15", "1", 60, "Relação de Grupos de Entidades - Codigos de:000003 ate:000015",
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=3", "CodigoFinal=15"}},
      {AbreSelRelatorioRegiao, "", "", "2", 61, "Relação de Regiões - Codigos de:000000 ate:009999",
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=0", "CodigoFinal=9999"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    int Layout = 0;
    std::string Titulo;
    std::vector<std::string> Parametros;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
      // Takes the place of the print call, so the test gets the layout key, the title and the
      // parameters without producing a report.
      F.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
        Layout = Pk;
        Titulo = T;
        Parametros = P;
      };
      F.DBLCInicial->AtribuiText(C.Inicial);
      F.DBLCFinal->AtribuiText(C.Final);
      F.DBLCConfiguracao->AtribuiText(C.Layout);
      F.BtnImprime->Click();
      // The window stays open after printing and is closed here, so that the opening function
      // returns.
      F.BtnCancela->Click();
    });
    C.Abre(nullptr);
    EXPECT_EQ(Layout, C.Pk);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Parametros, C.Parametros);
  }
}

// Moves the movements of one entity to another and deletes the origin. The user's steps run inside
// the callback while the window is open, so results are kept in locals and compared afterwards.
TEST_F(CadFornecedores, TransferenciaDeMovimento) {
  Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES) values (1, 1, 51)"});
  size_t Antes = 0;
  std::string Recusa, Depois;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TTransferenciaMovimentoEntidades&>(Form);
    F.DBLCOrigem->AtribuiText("51");
    // The same entity on both sides first: the refusal comes on leaving the destination, before
    // anything is confirmed.
    F.DBLCDestino->AtribuiText("51");
    Antes = Mensagens();
    F.DBLCDestino->OnExit(F.DBLCDestino);
    if (Mensagens() == Antes + 1) Recusa = Ultima();
    F.DBLCDestino->AtribuiText("50");
    F.CkApagaOrigem->SetChecked(true);
    // Confirming opens a second window that works from a timer. Its callback is registered from
    // inside the first one, before the click, and fires the timer by hand.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    F.BtnConfirma->Click();
    // Both lookups are empty after a transfer, so the expected text is the bare separator.
    Depois = F.DBLCOrigem->LeText() + "|" + F.DBLCDestino->LeText();
    F.BtnCancela->Click();
  });
  AbreTransferenciaMovimentoEntidades(nullptr);
  EXPECT_EQ(Recusa, "Entidade de Origem igual à de Destino");
  EXPECT_EQ(Depois, "|");
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from ORCAMENTO"), "50");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where PK = 51"), "0");
  // The destination takes over the roles of the deleted origin: 50 was a supplier only, 51 a
  // customer, so 50 ends as both.
  EXPECT_EQ(Sessao.Valor("select CLIENTE || FORNECEDOR from ENTIDADES where PK = 50"), "SS");
}

// The controls depend on each other in a chain: a commission kind other than 1 enables the
// percentage and the representative box, and ticking that box enables the entity. Going back a
// step disables what depends on it and clears the entity.
TEST_F(CadFornecedores, VendedorComissaoRepresentanteEPessoa) {
  Sessao.Executa({"insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (1, 1, 'SEM COMISSAO')",
                  "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (2, 2, 'SOBRE VENDA')"});
  auto Tela = Abre("TCadVendedores");
  Clica(*Tela, "BtnInclue");
  // One letter per control, in the order percentage, representative, entity. SSN means that only
  // the entity is still closed.
  auto Habilitados = [&Tela] {
    std::string R;
    for (const char* Campo : {"PercentualComissao", "Representante", "FK_Entidades"})
      R += Habilitado(Tela->ControleDoCampo(Campo)) ? "S" : "N";
    return R;
  };
  auto Valores = [&Tela] {
    return Campo(*Tela, "FK_TipoComissao").AsString() + "|" + Campo(*Tela, "PercentualComissao").AsString() + "|" +
           Campo(*Tela, "Representante").AsString() + "|" + Campo(*Tela, "FK_Entidades").AsString();
  };
  // What a new seller starts with: commission kind 1, percentage 0, not a representative and no
  // entity.
  EXPECT_EQ(Valores(), "1|0|N|");
  EXPECT_EQ(Habilitados(), "NNN");
  Digita(*Tela, "FK_TipoComissao", "2");
  EXPECT_EQ(Habilitados(), "SSN");
  // The box reacts to a click and not to being left, so Digita would not reach its handler. The
  // field is set first because the click handler is to find the new value.
  auto Representante = [&Tela](const char* Valor) {
    Campo(*Tela, "Representante").SetAsString(Valor);
    TWinControl* Caixa = Tela->ControleDoCampo("Representante");
    Caixa->OnClick(Caixa);
  };
  Representante("S");
  EXPECT_EQ(Habilitados(), "SSS");
  Campo(*Tela, "FK_Entidades").SetAsInteger(50);
  Representante("N");
  // Unticking the box removes entity 50, so the seller is not left linked to it. The commission
  // kind and percentage are kept.
  EXPECT_EQ(Valores(), "2|0|N|");
  EXPECT_EQ(Habilitados(), "SSN");

  Digita(*Tela, "PessoaJuridica", "S");
  for (const auto& [Nome, Valor] : {std::pair{"CNPJ", "45.997.418/0001-53"}, std::pair{"InscricaoEstadual", "123"},
                                    std::pair{"InscricaoCCM", "456"}})
    Campo(*Tela, Nome).SetAsString(Valor);
  // Here the documents are filled in, yet the change to N still asks nothing and clears all three.
  const size_t Antes = Mensagens();
  Digita(*Tela, "PessoaJuridica", "N");
  EXPECT_EQ(Mensagens(), Antes);
  EXPECT_EQ(Campo(*Tela, "CNPJ").AsString() + Campo(*Tela, "InscricaoEstadual").AsString() +
                Campo(*Tela, "InscricaoCCM").AsString(),
            "");
  EXPECT_TRUE(Tela->ControleDoCampo("CPF")->Enabled());
}

// A user whose component rights disable "% Comissão": no commission kind
// enables it, while the kind still rules the representative.
TEST(CadVendedoresDireitos, ComissaoDesabilitadaPeloDireito) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The rights hang on the user's entry for one system, so its key is read first and joined into
  // the insert below.
  const std::string Sistema = Sessao.Valor("select PK from USUARIOSPORSISTEMA where FK_USUARIOS = 10 and FK_SISTEMA = 2");
  // FORMSUSUARIO grants everything on the sellers' form, and COMPONENTESUSUARIOS then disables the
  // percentage control alone while keeping it visible. The form's key is taken from FORMS by its
  // internal name.
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                  "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (1, 1, 'SEM COMISSAO')",
                  "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (2, 2, 'SOBRE VENDA')",
                  "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (3, 3, 'SOBRE RECEBIMENTO')",
                  "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 9901, PK, " + Sistema + ", 'S', 'S', 'S', 'S', 'S' from FORMS"
                  " where NOMEINTERNO = 'CadVendedores'",
                  "insert into COMPONENTES (PK, NOMEINTERNO) values (9902, 'DBEDPercentualComissao')",
                  "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
                  " values (9902, 9902, 9901, 'N', 'S')"});
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse("TCadVendedores")));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Driver::Procura<TCustomButton>(*Tela, "BtnInclue")->Click();
  ASSERT_EQ(Tela->Barra().Modo(), 1);
  // The kinds go on, off and on again. The representative follows each change while the percentage
  // stays disabled, which shows that the form's own rule does not undo the user's right.
  for (const auto& [Tipo, Representante] : {std::pair{"2", true}, std::pair{"1", false}, std::pair{"3", true}}) {
    SCOPED_TRACE(Tipo);
    TWinControl* Controle = Tela->ControleDoCampo("FK_TipoComissao");
    if (Controle->OnEnter) Controle->OnEnter(Controle);
    Tela->DataSet().FieldByName("FK_TipoComissao").SetAsString(Tipo);
    if (Controle->OnExit) Controle->OnExit(Controle);
    EXPECT_FALSE(Habilitado(Tela->ControleDoCampo("PercentualComissao")));
    EXPECT_EQ(Habilitado(Tela->ControleDoCampo("Representante")), Representante);
  }
  Roteiro.Responde("Sim");
  Driver::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
}

TEST_F(CadFornecedores, ListagemDeVendedores) {
  Sessao.Executa({"insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (2, 2, 'SOBRE VENDA')",
                  "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (1, 4, 'A', 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 12, 'B', 1)",
                  "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (27, 27, 'Vendedores')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (70, 27, 1, 'V')"});
  // An empty commission kind goes into the parameters as 0. The two person kinds are passed as
  // separate flags, so the second case, with only Fisica ticked, gives PessoaJuridica='N' and
  // PessoaFisica='S'.
  const struct {
    const char* Tipo;
    bool Fisica, Juridica;
    std::vector<std::string> Parametros;
  } Casos[] = {
      {"", true, true,
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=4", "CodigoFinal=12", "FK_TipoCOmissao=0",
        "PessoaJuridica='S'", "PessoaFisica='S'"}},
      {"2", true, false,
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=4", "CodigoFinal=12", "FK_TipoCOmissao=2",
        "PessoaJuridica='N'", "PessoaFisica='S'"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    std::string Titulo;
    std::vector<std::string> Parametros;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
      F.Imprime = [&](TComponent*, int, const std::string& T, const std::vector<std::string>& P) {
        Titulo = T;
        Parametros = P;
      };
      F.DBLCInicial->AtribuiText("4");
      F.DBLCFinal->AtribuiText("12");
      F.DBLCFiltro->AtribuiText(C.Tipo);
      // Option 0 is the natural person and option 1 the company; the parameters list them the
      // other way round.
      F.Opcoes.at(0)->SetChecked(C.Fisica);
      F.Opcoes.at(1)->SetChecked(C.Juridica);
      F.DBLCConfiguracao->AtribuiText("1");
      F.BtnImprime->Click();
      F.BtnCancela->Click();
    });
    AbreSelConsultaVendedores(nullptr);
    EXPECT_EQ(Titulo, "Relação de Vendedores - Codigos de:000004 ate:000012");
    EXPECT_EQ(Parametros, C.Parametros);
  }
}

TEST_F(CadFornecedores, FiltrosDasEtiquetas) {
  // Birth dates are day and month only, and both or neither must be given. From 15/05 to 10/03 is
  // refused as an inverted range, not read as one running over the end of the year. The address
  // type is mandatory.
  const struct {
    const char *NascInicial, *NascFinal, *TipoEndereco;
    const char* Mensagem;  // empty: the list opens
  } Casos[] = {
      {"01/05", "", "2", "Nascimento Inicial e Final devem estar preenchidos ou em branco"},
      {"", "10/05", "2", "Nascimento Inicial e Final devem estar preenchidos ou em branco"},
      // Compared as dates of 2001: 29/02 does not exist that year.
      {"15/05", "10/03", "2", "Nascimento Inicial Maior que Nascimento Final"},
      {"01/01", "31/12", "", "Campo de preenchimento obrigatório"},
      {"", "", "2", ""},
      {"10/03", "15/05", "2", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.NascInicial) + "-" + C.NascFinal + " " + C.TipoEndereco);
    // A new form for each case, so that no filter carries over from the one before.
    TSelImpressaoEtiquetasEntidades F(nullptr);
    std::vector<TFiltroEtiquetas> Listas;
    // Replaces the opening of the label list and keeps the filter it would get. An empty vector
    // therefore shows that a refused search stopped before the list.
    F.Lista = [&Listas](const TFiltroEtiquetas& Filtro) { Listas.push_back(Filtro); };
    F.DBLCInicial->AtribuiText("50");
    F.DBLCFinal->AtribuiText("51");
    F.EdNascInicial->SetText(C.NascInicial);
    F.EdNascFinal->SetText(C.NascFinal);
    F.DBLCTipoEndereco->AtribuiText(C.TipoEndereco);
    const size_t Antes = Mensagens();
    F.BtnPesquisa->Click();
    if (*C.Mensagem) {
      ASSERT_EQ(Mensagens(), Antes + 1);
      EXPECT_EQ(Ultima(), C.Mensagem);
      EXPECT_TRUE(Listas.empty());
    } else {
      ASSERT_EQ(Listas.size(), 1u) << Ultima();
      EXPECT_EQ(Listas[0].CodigoInicial, 50);
      EXPECT_EQ(Listas[0].CodigoFinal, 51);
      // Postal codes left blank become the full range, so the filter always has both limits here.
      EXPECT_EQ(Listas[0].CepInicial + " " + Listas[0].CepFinal, "00000-000 99999-999");
    }
  }
  TSelImpressaoEtiquetasEntidades F(nullptr);
  Sessao.Executa({"insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZACLIENTES)"
                  " values (1, 3, 'A', 1, 'S')"});
  F.DBLCGrupoCliente->AtribuiText("3");
  F.CkCliente->SetChecked(false);
  // SetChecked is followed by a call of the click handler, which does the work: unticking
  // customers clears and disables the customer group and leaves the supplier group usable.
  F.CkCliente->OnClick(F.CkCliente);
  EXPECT_EQ(F.DBLCGrupoCliente->LeText(), "");
  EXPECT_FALSE(Habilitado(F.DBLCGrupoCliente));
  EXPECT_TRUE(Habilitado(F.DBLCGrupoFornecedor));
}

// The municipality chosen from the postal-code database passes its IBGE
// code, which keeps the labels of addresses in that municipality only.
TEST_F(CadFornecedores, EtiquetasDoMunicipio) {
  Sessao.ConfiguraCorreio({
      "create table CEPS (CEP varchar(8) not null primary key, TIPOLOGRADOURO varchar(20), LOGRADOURO varchar(100),"
      " BAIRRO varchar(60), CIDADE varchar(60), UF varchar(2), CODIGOIBGE integer)",
      "insert into CEPS values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'SAO PAULO', 'SP', 3550308)",
      "insert into CEPS values ('13010000', 'Rua', 'Barao', 'Centro', 'CAMPINAS', 'SP', 3509502)",
  });
  // Entity 50 gets an address in Campinas and 51 one in Sao Paulo, each with the municipality code
  // that the postal-code table gives for its city.
  Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP,"
                  " CODIGOMUNICIPIO) values (1, 50, 2, 'A', '13010-000', 3509502)",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP,"
                  " CODIGOMUNICIPIO) values (2, 51, 2, 'B', '01310-100', 3550308)"});
  TSelImpressaoEtiquetasEntidades S(nullptr);
  std::vector<TFiltroEtiquetas> Listas;
  S.Lista = [&Listas](const TFiltroEtiquetas& Filtro) { Listas.push_back(Filtro); };
  S.DBLCInicial->AtribuiText("50");
  S.DBLCFinal->AtribuiText("51");
  S.DBLCTipoEndereco->AtribuiText("2");
  // Two searches on the same form, first without a city and then with one. Listas therefore holds
  // the open filter at index 0 and the filtered one at index 1.
  for (const char* Cidade : {"", "CAMPINAS"}) {
    S.DBLCCidade->AtribuiText(Cidade);
    S.BtnPesquisa->Click();
  }
  ASSERT_EQ(Listas.size(), 2u) << Ultima();
  EXPECT_EQ(Listas[0].Municipio, 0);
  EXPECT_EQ(Listas[1].Municipio, 3509502);
  // Municipality 0 means no restriction and lists both entities. Code 3509502 leaves only entity
  // 50, whose address carries it.
  for (const auto& [Municipio, Nomes] : {std::pair{0, "FORNECEDOR DO GRUPO,SO CLIENTE"},
                                         std::pair{3509502, "FORNECEDOR DO GRUPO"}}) {
    TFiltroEtiquetas Filtro = Listas[Municipio ? 1 : 0];
    TSelEtiquetasEntidades F(nullptr, Filtro);
    F.Abre();
    std::string Lidos;
    for (F.cdsEtiquetas.First(); !F.cdsEtiquetas.Eof(); F.cdsEtiquetas.Next())
      Lidos += (Lidos.empty() ? "" : ",") + F.cdsEtiquetas.FieldByName("Nome").AsString();
    EXPECT_EQ(Lidos, Nomes) << Municipio;
  }
}

TEST_F(CadFornecedores, ListaDeEtiquetasMarcadas) {
  // Makes all three entities customers with an address of type 2. The two label layouts differ in
  // FK_PADRAOETIQUETA, which decides further down whether labels can be skipped. Label type 1 may
  // already exist, hence the update or insert.
  Sessao.Executa({"update ENTIDADES set CLIENTE = 'S' where PK = 50",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS)"
                  " values (52, 52, 'TERCEIRO', 'S', 'S', 1)",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (1, 50, 2, 'A', '01001-000')",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (2, 51, 2, 'B', '01001-000')",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (3, 52, 2, 'C', '01001-000')",
                  "update or insert into TIPOETIQUETA (PK, DESCRICAO) values (1, 'ENTIDADES') matching (PK)",
                  "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA)"
                  " values (1, 1, 'TEXTO', 1, 1)",
                  "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA)"
                  " values (2, 2, 'TERMICA', 1, 3)"});
  TFiltroEtiquetas Filtro;
  Filtro.CodigoInicial = 0;
  Filtro.CodigoFinal = 999;
  TSelEtiquetasEntidades F(nullptr, Filtro);
  F.Abre();
  // Shows the marks from first to last row, X for marked. It walks the same cursor the keys act
  // on, so the position is saved and put back; otherwise the next key would hit another row.
  auto Marcas = [&F] {
    std::string R;
    const int Posicao = F.cdsEtiquetas.RecNo();
    for (F.cdsEtiquetas.First(); !F.cdsEtiquetas.Eof(); F.cdsEtiquetas.Next()) R += F.Marcado() ? "X" : ".";
    F.cdsEtiquetas.SetRecNo(Posicao);
    return R;
  };
  // By name: FORNECEDOR DO GRUPO, SO CLIENTE, TERCEIRO.
  ASSERT_EQ(F.cdsEtiquetas.RecordCount(), 3);
  EXPECT_EQ(Marcas(), "XXX");
  // The keys are handed to the form's handler, so the grid is made the active control first, as it
  // is when a user presses them there.
  F.SetActiveControl(F.DBGEtiquetas);
  auto Tecla = [&F](uint16_t Key) { F.OnKeyDown(&F, Key, 0); };
  // Space turns over the mark of the current row only: from XXX with the cursor on row 2 to X.X.
  // The cursor stays there, so CalcMarcado below is read from that same row.
  F.cdsEtiquetas.SetRecNo(2);
  Tecla(Teclas::VK_SPACE);
  EXPECT_EQ(Marcas(), "X.X");
  EXPECT_EQ(F.cdsEtiquetas.FieldByName("CalcMarcado").AsString(), " ");
  // Key 109 removes the mark from every row and 107 sets it on every row, whatever the current
  // one.
  Tecla(109);
  EXPECT_EQ(Marcas(), "...");
  Tecla(107);
  EXPECT_EQ(Marcas(), "XXX");
  F.cdsEtiquetas.SetRecNo(1);
  // A double click turns over the current row, here the first. This leaves entities 51 and 52
  // marked for the printing below.
  F.DBGEtiquetas->OnDblClick(F.DBGEtiquetas);
  EXPECT_EQ(Marcas(), ".XX");

  const struct {
    const char* Layout;
    bool Saltar;
  } Layouts[] = {{"1", false}, {"2", true}};
  // Layout 1 disables the number of labels to skip and resets it to 0; layout 2 enables it and
  // keeps the 3. Layout 2 has to be last, since the generator is expected to receive a skip of 3.
  for (const auto& L : Layouts) {
    F.EdSaltar->AtribuiAsInteger(3);
    F.DBLCConfiguracao->AtribuiText(L.Layout);
    F.DBLCConfiguracao->OnExit(F.DBLCConfiguracao);
    EXPECT_EQ(F.EdSaltar->Enabled(), L.Saltar) << L.Layout;
    EXPECT_EQ(F.EdSaltar->LeAsInteger(), L.Saltar ? 3 : 0) << L.Layout;
  }
  std::vector<int> Chaves;
  // Stands in for the label generation and receives the prepared generator with the keys of the
  // marked rows. The test sets only the code range of the filter, yet address type 2 is passed on.
  F.Gera = [&Chaves](TDMGeradorEtiquetas& G, const std::vector<int>& C) {
    Chaves = C;
    EXPECT_EQ(G.EtiquetasSaltar, 3);
    EXPECT_EQ(G.ParametrosSql, (std::vector<std::string>{"iFK_TipoEndereco=2"}));
  };
  // Confirming opens a waiting window; firing its timer by hand lets the generation run without
  // real time passing.
  Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  F.BtnConfirma->Click();
  EXPECT_EQ(Chaves, (std::vector<int>{51, 52}));
}

TEST_F(CadFornecedores, TiposDeEnderecoPeloTipoDePessoa) {
  auto Tela = Novo("TCadTransportadoras", "");
  TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("Enderecos");
  auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Enderecos.Controles.at("FK_TIPOENDERECOS"));
  // Opens the lookup's list and collects the keys it offers. They are sorted, so the result does
  // not depend on the order of the rows, and the list is closed again before the next step.
  auto Oferecidos = [Combo] {
    Combo->ClickBtnConsulta();
    std::string R;
    TKvClientDataSet& D = Combo->Dados();
    std::vector<std::string> Tipos;
    for (D.First(); !D.Eof(); D.Next()) Tipos.push_back(D.FieldByName("PK").AsString());
    std::sort(Tipos.begin(), Tipos.end());
    for (const auto& T : Tipos) R += T;
    if (Combo->Lista() && Combo->Lista()->Visible()) Combo->Lista()->Close();
    return R;
  };
  // The record was created without a document and is a company, so type 2 is the only one offered.
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Oferecidos(), "2");
  // The open address is dropped before the person kind changes; the new insert then offers the
  // types of the new kind.
  Enderecos.Barra->Botao(TB::bCancela)->Click();
  Digita(*Tela, "PessoaJuridica", "N");
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Oferecidos(), "12");
}
