// The customer form over a real database, driven by component names: a new
// customer's defaults, the trade name following the name, the document and
// code checks within the company scope, the country's locks, the contacts'
// single default and the checks of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// Tests compare the count of Roteiro.Textos() before and after a step: a growth of one is one
// message or question shown, no growth is silence. Answers to questions and handlers of windows
// are queued before the step that needs them, since the dialogs come up inside the click.
class CadClientes : public ::testing::Test {
protected:
  // Entity 50 is of group 1 and entity 60 of company 3, which is outside it. The scope tests rely
  // on that split: the CPF and code of 50 collide with a new customer's, those of 60 do not. New
  // seeds must keep clear of keys 50 and 60 and of code 7, which NovoCliente uses.
  void SetUp() override {
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
                    // A supplier of the group and an entity of a company outside it.
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, PESSOAJURIDICA,"
                    " FK_GRUPOEMPRESAS, CPF) values (50, 50, 'FORNECEDOR DO GRUPO', 'FORN', 'N', 'S', 'N', 1,"
                    " '111.444.777-35')",
                    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS, CPF)"
                    " values (60, 60, 'DE OUTRA EMPRESA', 'OUTRA', 'S', 'N', 3, '529.982.247-25')",
                    "insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (1, 1, 'NENHUM')",
                    "insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (8, 8, 'ZONA FRANCA')"});
    // The reload comes after the inserts, so that the settings in memory are those of the row just
    // written.
    RecarregaConfiguracaoLoja();
  }
  // Atribuicao goes as it stands into the SET clause, so it may hold several assignments parted by
  // commas, such as "A = 'S', B = null". Tests call it before opening the form whose behaviour
  // depends on the setting.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The form is made by the factory registered for its class, and the caller owns it. The default
  // key 0 opens it on no particular customer. The check is an EXPECT because googletest's ASSERT
  // needs a function returning void.
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    const DefinicaoTela& Definicao = TelaDaClasse("TCadClientes");
    std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // An ASSERT here returns from this helper only: the test is marked as failed but goes on with
  // its next line. The button's name is streamed so that the failure tells which one was not found
  // or was locked.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  // This reads and writes the form's main dataset directly. A value set through it runs neither
  // OnEnter nor OnExit of the control, which tests use when they want a field changed without the
  // checks made on leaving it.
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // The field typed and its edit left.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Valor) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    ASSERT_NE(Controle, nullptr) << Nome;
    // The value goes into the field between the two events, so a check that depends on entering or
    // leaving the edit sees the same order as with a user. A control without one of the handlers
    // is accepted.
    if (Controle->OnEnter) Controle->OnEnter(Controle);
    Campo(Tela, Nome).SetAsString(Valor);
    if (Controle->OnExit) Controle->OnExit(Controle);
  }
  // The person kind's button clicked ("N" Física, "S" Jurídica) and the group left with Enter.
  static void EscolhePessoa(TTelaGenerica& Tela, const std::string& Valor) {
    // The cast is to a reference, so a control of another type throws std::bad_cast instead of
    // giving a null pointer.
    auto& Grupo = dynamic_cast<TKvDbRadioGroup&>(*Tela.ControleDoCampo("PessoaJuridica"));
    const auto& Valores = Grupo.Values();
    // The position of the value in Values() is also the index of its button: a value found second
    // gives 1, hence Botao(1). A value the group does not have stops the helper before the
    // subtraction is used.
    const auto Botao = std::find(Valores.begin(), Valores.end(), Valor);
    ASSERT_NE(Botao, Valores.end()) << Valor;
    Driver::Clica(*Grupo.Botao(static_cast<int>(Botao - Valores.begin())));
    // Enter is sent to the form's focus and not to a named control, so the clicked button must
    // hold the focus or the group would not be the one left.
    ASSERT_EQ(Tela.ActiveControl(), Grupo.Botao(static_cast<int>(Botao - Valores.begin())));
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  // One detail row is typed and saved through the detail's own toolbar. An insert that is already
  // open is used as it is, because the toolbar may have started it after an earlier save. The
  // values go straight into the dataset, without the controls' events.
  static void IncluiItem(TTelaGenerica& Tela, const std::string& Detalhe,
                         const std::vector<std::pair<std::string, std::string>>& Valores) {
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
    if (!D.Barra->EditandoItem()) D.Barra->Botao(TB::bInclue)->Click();
    for (const auto& [Nome, Valor] : Valores) D.DataSet.FieldByName(Nome).SetAsString(Valor);
    D.Barra->Botao(TB::bGrava)->Click();
    // Saving an insert starts the next one.
    if (D.Barra->EditandoItem() && D.DataSet.State() == TDataSetState::dsInsert) D.Barra->Botao(TB::bCancela)->Click();
  }
  // The postal-code database of two codes.
  void Correio() {
    // The codes are stored as eight bare digits while tests type them with a dash, so "01310-100"
    // has to reach the procedure as 01310100 to match. The procedure suspends once for each match
    // and so gives no row for an unknown code such as 01001-000.
    Sessao.ConfiguraCorreio({
        "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
        " CIDADE varchar(60), IBGE integer, UF varchar(2))",
        "insert into CEP values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'São Paulo', 3550308, 'SP')",
        "insert into CEP values ('20040020', 'Rua', 'da Assembleia', 'Centro', 'Rio de Janeiro', 3304557, 'RJ')",
        "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
        " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
        " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
        " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
    });
  }
  // The search by document of the next insert: the document typed in its
  // mode, then Confirma (or Cancela when Documento is null).
  void Pesquisa(const char* Documento, bool Cpf = false) {
    // The handler runs later, when the next window opens, so both arguments are captured by value.
    // Documento is only a pointer, and its text must still be alive by then; the callers pass
    // literals.
    Janelas.QuandoAbrir([Documento, Cpf](TCustomForm& Form) {
      auto& D = dynamic_cast<TPesqEntidadeCnpjCpf&>(Form);
      // Null and "" are different: null leaves by Cancela, while "" goes on and confirms the
      // search with no document.
      if (!Documento) return D.BtnCancela->Click();
      // Only the switch from CNPJ to CPF is made here. A call with Cpf false therefore relies on
      // the window opening in CNPJ mode, and the expectation on the mode fails if it does not.
      if (Cpf && D.EdCnpjCpf->ModoCnpjCpf() == ecCnpj) {
        // 9 and Enter switch the edit to CPF.
        D.EdCnpjCpf->SetText(TextoTrocaCnpj);
        char32_t Enter = U'\r';
        D.EdCnpjCpf->KeyPress(Enter);
      }
      EXPECT_EQ(D.EdCnpjCpf->ModoCnpjCpf(), Cpf ? ecCpf : ecCnpj);
      // The Receita query is open to companies only, so its button must follow the mode of the
      // edit.
      EXPECT_EQ(D.BtnReceita->Enabled(), !Cpf);
      D.EdCnpjCpf->SetText(Documento);
      D.BtnConfirma->Click();
    });
  }
  // A new customer with the required fields.
  std::unique_ptr<TTelaGenerica> NovoCliente(const std::string& Nome) {
    // Code 7 is how later queries find the saved row. The name is typed with Digita, so the
    // handler that fills the trade name has already run when the form is returned. The record is
    // still being inserted: nothing is saved yet.
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    Campo(*Tela, "Codigo").SetAsInteger(7);
    Digita(*Tela, "Nome", Nome);
    return Tela;
  }

  // Members are built in this order and destroyed in the reverse one, so the session is up before
  // the window driver and the script and outlives both. Forms are locals of the tests and go
  // before all three.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The two cases cover a setting left null and one filled in: with FK_SITUACAOENTIDADES null the
// new customer gets situation 1, with 2 it gets 2. The remaining defaults must be the same in
// both.
TEST_F(CadClientes, NovoClienteComOsPadroesDaLoja) {
  const struct {
    const char* Configuracao;
    const char* Pessoa;
    int Situacao;
  } Casos[] = {
      {"CLIENTEDEFAULTJURIDICO = 'S', FK_SITUACAOENTIDADES = null", "S", 1},
      {"CLIENTEDEFAULTJURIDICO = 'N', FK_SITUACAOENTIDADES = 2", "N", 2},
  };
  // Situation 2 is written before the second case points the configuration at it.
  Sessao.Executa({"insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao);
    Configura(C.Configuracao);
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    EXPECT_EQ(Campo(*Tela, "PessoaJuridica").AsString(), C.Pessoa);
    EXPECT_EQ(Campo(*Tela, "Fk_Situacao").AsInteger(), C.Situacao);
    EXPECT_EQ(Campo(*Tela, "Cliente").AsString(), "S");
    EXPECT_EQ(Campo(*Tela, "Fk_TipoConceito").AsInteger(), 2);
    EXPECT_EQ(Campo(*Tela, "Fk_TipoBloqueio").AsInteger(), 1);
    EXPECT_EQ(Campo(*Tela, "Fk_Paises").AsInteger(), 1);
    EXPECT_EQ(Campo(*Tela, "SimplesNacional").AsString(), "N");
    EXPECT_EQ(Campo(*Tela, "DataCadastro").AsDateTime(), Date());
    // The group owns a customer of a company in a group.
    EXPECT_EQ(Campo(*Tela, "Fk_GrupoEmpresas").AsInteger(), 1);
    // Ownership is either by group or by company, not both: with the group filled, the company has
    // to stay null.
    EXPECT_TRUE(Campo(*Tela, "Fk_Empresas").IsNull());
    // The key is already given on insert, before a save, so detail rows can refer to it.
    EXPECT_GT(Campo(*Tela, "Pk").AsInteger(), 0);
    Clica(*Tela, "BtnCancela");
  }
}

// The cut counts characters, not bytes. "COMÉRCIO DE FERRAGENS E PARAFU" has 30 characters but 31
// bytes in UTF-8, as É takes two, so a cut by bytes would come out one letter short.
TEST_F(CadClientes, NomeFantasiaSegueOsTrintaPrimeirosCaracteresDoNome) {
  auto Tela = NovoCliente("COMÉRCIO DE FERRAGENS E PARAFUSOS SÃO JOÃO LTDA");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "COMÉRCIO DE FERRAGENS E PARAFU");
  // The trade name still equals what the previous name gave, so it follows the new name. Once it
  // is set to "SÃO JOÃO", a text of its own, the next change of name must leave it alone.
  Digita(*Tela, "Nome", "FERRAGENS SÃO JOÃO");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "FERRAGENS SÃO JOÃO");
  Campo(*Tela, "NomeReduzido").SetAsString("SÃO JOÃO");
  Digita(*Tela, "Nome", "FERRAGENS SÃO JOÃO LTDA");
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "SÃO JOÃO");
}

// A CPF ends in two check digits. For 111.444.777 the first sum is 162 and 1620 mod 11 gives 3;
// with that digit added the second sum is 204 and 2040 mod 11 gives 5. So -35 is valid and -00,
// with the same nine digits, is refused as invalid before ownership matters.
TEST_F(CadClientes, CpfDeOutraEntidadeDoEscopoRecusado) {
  const struct {
    const char* Cpf;
    const char* Mensagem;
  } Casos[] = {
      // A supplier's CPF is refused as well.
      {"111.444.777-35", "Já existe um Clientes com este CPF. 50 - FORNECEDOR DO GRUPO"},
      {"111.444.777-00", "C.P.F. inválido . . ."},
      // Of a company outside the group: not seen.
      {"529.982.247-25", ""},
  };
  auto Tela = NovoCliente("PESSOA");
  // The kind is set on the field, without the radio group, so that no exchange of kinds is started
  // by this step.
  Campo(*Tela, "PessoaJuridica").SetAsString("N");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cpf);
    const size_t Antes = Roteiro.Textos().size();
    Digita(*Tela, "CPF", C.Cpf);
    const auto Textos = Roteiro.Textos();
    // The first character is tested: an empty text means that leaving the field must show nothing.
    if (*C.Mensagem) {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), C.Mensagem);
    } else {
      EXPECT_EQ(Textos.size(), Antes);
    }
  }
}

// A new customer starts in country 1, so country 2 comes first to make a real change, and going
// back to 1 then shows the locks undone.
TEST_F(CadClientes, PaisEstrangeiroLiberaDocumentoETravaMunicipio) {
  auto Tela = NovoCliente("IMPORTADORA");
  TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
  // The locks on the address controls are read with an address insert open, since the item's
  // controls are in use only then.
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  const struct {
    int Pais;
    bool Estrangeiro;
  } Casos[] = {{2, true}, {1, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pais);
    // The document is filled again before each change of country, so the second case proves that
    // returning to country 1 clears it and not that it was empty already.
    Campo(*Tela, "DocumentoEstrangeiro").SetAsString("P-123");
    Digita(*Tela, "Fk_Paises", std::to_string(C.Pais));
    EXPECT_EQ(Tela->ControleDoCampo("DocumentoEstrangeiro")->Enabled(), C.Estrangeiro);
    EXPECT_EQ(Campo(*Tela, "DocumentoEstrangeiro").AsString(), C.Estrangeiro ? "P-123" : "");
    // Inside this loop the variable Campo hides the helper of the same name.
    for (const char* Campo : {"CIDADE", "CODIGOMUNICIPIO"})
      EXPECT_EQ(Enderecos.Controles.at(Campo)->Enabled(), !C.Estrangeiro) << Campo;
  }
}

// ANA is saved first as the default, then BIA asks for the same. With "Sim" the default moves and
// the list reads "NS"; with "Não" ANA keeps it and BIA is kept as an ordinary contact, giving
// "SN".
TEST_F(CadClientes, UmSoContatoPadrao) {
  const struct {
    const char* Resposta;
    const char* Padroes;
    bool Editando;
  } Casos[] = {{"Sim", "NS", false}, {"Não", "SN", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    auto Tela = NovoCliente("CONTATOS");
    const size_t Antes = Roteiro.Textos().size();
    IncluiItem(*Tela, "ClienteContatos", {{"Nome", "ANA"}, {"Padrao", "S"}});
    // The streamed text is evaluated only when the assertion fails, so back() is not called on an
    // empty list in a passing run.
    ASSERT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    Roteiro.Responde(C.Resposta);
    IncluiItem(*Tela, "ClienteContatos", {{"Nome", "BIA"}, {"Padrao", "S"}});
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Deseja mudar o contato padrão ?");
    TTelaGenerica::TDetalhe& D = *Tela->Detalhe("ClienteContatos");
    EXPECT_EQ(D.Barra->EditandoItem(), C.Editando);
    // After "Não" the item is expected to be still open for editing. The second bGrava stores BIA,
    // now without the default, and bCancela leaves item editing before the rows are read.
    if (C.Editando) {
      D.Barra->Botao(TB::bGrava)->Click();
      D.Barra->Botao(TB::bCancela)->Click();
    }
    std::string Padroes;
    for (D.DataSet.First(); !D.DataSet.Eof(); D.DataSet.Next()) Padroes += D.DataSet.FieldByName("Padrao").AsString();
    EXPECT_EQ(Padroes, C.Padroes);
    Clica(*Tela, "BtnCancela");
  }
}

// The three steps share one form and one insert, each going one check further: no phone, then a
// phone but no e-mail, then both. The order of the messages also fixes that the phone is checked
// before the e-mail.
TEST_F(CadClientes, TelefoneEEmailExigidosPelaLoja) {
  Configura("TELEFONEOBRIGATORIOCLIENTE = 'S', EMAILOBRIGATORIOCLIENTE = 'S'");
  auto Tela = NovoCliente("EXIGENTE");
  const struct {
    const char* Detalhe;
    std::vector<std::pair<std::string, std::string>> Item;
    const char* Mensagem;
  } Passos[] = {
      {"", {}, "Nenhum telefone informado."},
      {"ClienteTelefone", {{"FK_TipoTelefone", "2"}, {"Telefone", "(11)3333-4444"}}, "Nenhum email informado."},
      {"ClienteEnderecoInternet", {{"FK_TipoEnderecoInternet", "1"}, {"EnderecoInternet", "a@b.com.br"}}, ""},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Mensagem);
    if (*P.Detalhe) IncluiItem(*Tela, P.Detalhe, P.Item);
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    const auto Textos = Roteiro.Textos();
    if (*P.Mensagem) {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), P.Mensagem);
      // A refused save must write nothing, not even the customer's own row.
      EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where CODIGO = 7"), "0");
    } else {
      EXPECT_EQ(Textos.size(), Antes) << Textos.back();
    }
  }
  // The phone was added before two of the saves, one refused and one accepted, and must end as a
  // single row with a key of its own.
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESTELEFONE T join ENTIDADES E on E.PK = T.FK_ENTIDADES"
                         " where E.CODIGO = 7 and T.PK is not null"),
            "1");
}

// The kind is set on the field and not through the radio group, so no question is asked and no
// exchange handler runs. What is shown here is the clean-up made by the save itself.
TEST_F(CadClientes, EmpresaPerdeOComplementoAoGravar) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO, CPF) values (70, 70, 'VIROU EMPRESA', 'EMPRESA', 'S', 'N', 1,"
                  " 1, 1, 1, '111.444.777-35')",
                  "insert into COMPLEMENTOENTIDADES (FK_ENTIDADES, NOMEMAE) values (70, 'JOANA')"});
  auto Tela = Abre(70);
  Clica(*Tela, "BtnAltera");
  Campo(*Tela, "PessoaJuridica").SetAsString("S");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPLEMENTOENTIDADES where FK_ENTIDADES = 70"), "0");
  // Null joined to text gives null in SQL, hence the coalesce: "-S" reads as no CPF and a company.
  EXPECT_EQ(Sessao.Valor("select coalesce(CPF, '-') || PESSOAJURIDICA from ENTIDADES where PK = 70"), "-S");
}

// Code 50 belongs to a supplier of the same group and is refused, although that entity is not a
// customer. Code 60 belongs to an entity of company 3 and may be used again in group 1.
TEST_F(CadClientes, CodigoDeOutraEntidadeDoEscopo) {
  auto Tela = Abre();
  const struct {
    int Codigo;
    bool Existe;
  } Casos[] = {{50, true}, {60, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // Mode 1 is an insert. The refused save of the first case leaves the form inserting, so the
    // second case goes on with that record instead of starting another.
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Campo(*Tela, "Codigo").SetAsInteger(C.Codigo);
    Digita(*Tela, "Nome", "NOVO " + std::to_string(C.Codigo));
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (C.Existe ? 1 : 0));
    if (C.Existe) {
      EXPECT_EQ(Textos.back(), "Código já existe");
    }
    // The seeded supplier has CLIENTE = 'N', so it is not counted, and 0 shows that the refused
    // customer was not written.
    EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where CODIGO = " + std::to_string(C.Codigo) +
                           " and FK_GRUPOEMPRESAS = 1 and CLIENTE = 'S'"),
              C.Existe ? "0" : "1");
  }
}

// The cases run in order on one record. A "Não" is not remembered, so the same CNPJ asks again;
// after a "Sim" it no longer does. Unlike a CPF, a CNPJ held by a mere supplier of the group
// raises no question.
TEST_F(CadClientes, CnpjDeOutroClientePerguntaUmaVez) {
  Sessao.Executa({"update ENTIDADES set CNPJ = '11.222.333/0001-81' where PK = 50",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CNPJ)"
                  " values (80, 80, 'CLIENTE DO GRUPO', 'CLI', 'S', 'S', 1, '45.997.418/0001-53')"});
  const char* const Pergunta =
      "Já existe um Cliente/Fornecedor/Transportadora com este CNPJ. \n80 - CLIENTE DO GRUPO\nConfirma este CNPJ ?";
  const struct {
    const char* Cnpj;
    const char* Resposta;  // empty: no question
  } Casos[] = {
      // Only a supplier has it.
      {"11.222.333/0001-81", ""},
      {"45.997.418/0001-53", "Não"},
      {"45.997.418/0001-53", "Sim"},
      // Accepted for the record.
      {"45.997.418/0001-53", ""},
  };
  auto Tela = NovoCliente("EMPRESA");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cnpj) + " " + C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    // An answer is queued only where a question is expected, so none is left over for a later
    // case.
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    Digita(*Tela, "CNPJ", C.Cnpj);
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (*C.Resposta ? 1 : 0));
    if (*C.Resposta) {
      EXPECT_EQ(Textos.back(), Pergunta);
    }
  }
}

// The question is asked only when something would be lost: the CPF or the mother's name of a
// person, the CNPJ of a company. Refusing puts all back as it was. Accepting, or having nothing to
// lose, clears both documents and gives the complement its defaults; the save then keeps the
// complement for a person and drops it for a company.
TEST_F(CadClientes, TrocaDePessoaPerguntaELimpaOsDadosDoOutroTipo) {
  const struct {
    const char* Nome;
    const char* Pessoa;  // the kind before
    const char* Documentos;
    const char* Complemento;  // NOMEMAE or null
    const char* Resposta;     // empty: no question
    // The complement's mother and own residence after the change, before the save.
    const char* Complementado;
    // Saved: kind, CPF, CNPJ, complement rows, ICMS contributor.
    const char* Depois;
  } Casos[] = {
      {"PESSOA QUE FICA", "N", "CPF = '111.444.777-35'", "'JOANA'", "Não", "JOANA|S", "N|111.444.777-35|-|1|N"},
      {"PESSOA COM MAE", "N", "CPF = '111.444.777-35'", "'JOANA'", "Sim", "|S", "S|-|-|0|S"},
      {"PESSOA SO DA MAE", "N", "CPF = null", "'JOANA'", "Sim", "|S", "S|-|-|0|S"},
      {"PESSOA SEM DADOS", "N", "CPF = null", "null", "", "|S", "S|-|-|0|S"},
      {"EMPRESA", "S", "CNPJ = '45.997.418/0001-53'", "null", "Sim", "|S", "N|-|-|1|N"},
      {"EMPRESA SEM DADOS", "S", "CNPJ = null", "null", "", "|S", "N|-|-|1|N"},
  };
  // Each case saves, so each gets a customer of its own, with keys and codes 101 to 106, away from
  // the seeded ones.
  int Pk = 100;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    ++Pk;
    const std::string Chave = std::to_string(Pk);
    // Documentos is a whole assignment and Complemento an SQL literal with its own quotes, or the
    // word null, which is why neither is quoted here. The entity is inserted first because the
    // other rows refer to it.
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                    " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (" + Chave + ", " + Chave + ", '" + C.Nome +
                        "', 'X', 'S', '" + C.Pessoa + "', 1, 1, 1, 1)",
                    std::string("update ENTIDADES set ") + C.Documentos + " where PK = " + Chave,
                    "insert into COMPLEMENTOENTIDADES (FK_ENTIDADES, NOMEMAE, RESIDENCIAPROPRIA) values (" + Chave +
                        ", " + C.Complemento + ", 'S')",
                    "insert into CLIENTES (FK_ENTIDADES, CONTRIBUINTEICMS) values (" + Chave + ", '" +
                        (*C.Pessoa == 'S' ? "S" : "N") + "')"});
    auto Tela = Abre(Pk);
    Clica(*Tela, "BtnAltera");
    const size_t Antes = Roteiro.Textos().size();
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    // The kind chosen is the opposite of the one stored.
    EscolhePessoa(*Tela, *C.Pessoa == 'S' ? "N" : "S");
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (*C.Resposta ? 1 : 0));
    if (*C.Resposta) {
      EXPECT_EQ(Textos.back(), *C.Pessoa == 'S' ? "Caso seja alterado o tipo de Empresa para Pessoa Física, os dados da "
                                                  "Palheta Adicional Pessoa Jurídica serão perdidos. Confirma a troca"
                                                : "Caso seja alterado o tipo de Empresa para Pessoa Jurídica, os dados "
                                                  "da Palheta Adicional Pessoa Física serão perdidos. Confirma a troca");
    }
    {
      // This is read before the save, to separate what the exchange does on screen from what the
      // save does in the database. "|S" is no mother's name and own residence back to its default;
      // only the first character of the latter is compared.
      TKvClientDataSet& Complemento = *Tela->DataSetPorNome("cdsComplementoCliente");
      EXPECT_EQ(Complemento.FieldByName("NomeMae").AsString() + "|" +
                    Complemento.FieldByName("ResidenciaPropria").AsString().substr(0, 1),
                C.Complementado);
    }
    Clica(*Tela, "BtnGrava");
    // For "PESSOA COM MAE" this gives "S|-|-|0|S": now a company, no CPF, no CNPJ, no complement
    // row, ICMS contributor. The coalesce keeps a null document from turning the whole text null.
    EXPECT_EQ(Sessao.Valor("select E.PESSOAJURIDICA || '|' || coalesce(E.CPF, '-') || '|' || coalesce(E.CNPJ, '-') ||"
                           " '|' || (select count(*) from COMPLEMENTOENTIDADES C where C.FK_ENTIDADES = E.PK) || '|' ||"
                           " K.CONTRIBUINTEICMS from ENTIDADES E join CLIENTES K on K.FK_ENTIDADES = E.PK"
                           " where E.PK = " + Chave),
              C.Depois);
  }
}

// Saving one address opens an insert with the next type until the chain ends. A person goes
// through 1, 2, 3 and 4 and a company starts at 2; with the reduced setting only the first type of
// each is asked.
TEST_F(CadClientes, CadeiaDeEnderecosPorTipoDePessoa) {
  const struct {
    const char* Pessoa;
    const char* Reduzido;
    const char* Tipos;
  } Casos[] = {{"N", "N", "1234"}, {"S", "N", "234"}, {"N", "S", "1"}, {"S", "S", "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Pessoa) + C.Reduzido);
    Configura(std::string("ENDERECOREDUZIDOCLIENTE = '") + C.Reduzido + "'");
    auto Tela = NovoCliente("CADEIA");
    EscolhePessoa(*Tela, C.Pessoa);
    TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
    Enderecos.Barra->Botao(TB::bInclue)->Click();
    std::string Tipos;
    // The limit of six turns is above the longest chain of four, so a chain that does not end
    // gives a wrong text and a failure instead of an endless loop.
    for (int Vez = 0; Vez < 6 && Enderecos.Barra->EditandoItem(); ++Vez) {
      // The type is read before the save, since the save already moves the dataset to the next
      // address.
      Tipos += Enderecos.DataSet.FieldByName("FK_TipoEnderecos").AsString();
      Enderecos.DataSet.FieldByName("CEP").SetAsString("01001-000");
      Enderecos.DataSet.FieldByName("Endereco").SetAsString("RUA " + std::to_string(Vez));
      Enderecos.Barra->Botao(TB::bGrava)->Click();
    }
    EXPECT_EQ(Tipos, C.Tipos);
    EXPECT_FALSE(Enderecos.Barra->EditandoItem());
    Clica(*Tela, "BtnCancela");
  }
}

// Leaving an empty postal code copies the principal address, type 1, into a secondary one.
// Customer 90 has a principal address and 91 has only one of type 3, so nothing can be copied
// there. The length of the code is checked for country 1 only.
TEST_F(CadClientes, CepDoEndereco) {
  Correio();
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM PRINCIPAL', 'X', 'S', 'N', 1, 1, 1, 1)",
                  "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, CEP, ENDERECO, NUMERO, COMPLEMENTO,"
                  " BAIRRO, CIDADE, FK_ESTADOS, CODIGOMUNICIPIO) values (90, 1, '01001-000', 'PRACA DA SE', '10',"
                  " 'SALA 2', 'SE', 'SAO PAULO', 25, 3550308)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (91, 91, 'SEM PRINCIPAL', 'X', 'S', 'N', 1, 1, 1, 1)",
                  "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, CEP, ENDERECO) values (91, 3,"
                  " '01001-000', 'RUA DE COBRANCA')"});
  // The postal code itself is not part of the compared text. An address with nothing filled in
  // gives seven empty fields and so six bars.
  const char* const Copia = "PRACA DA SE|10|SALA 2|SE|SAO PAULO|25|3550308";
  const char* const Nada = "||||||";
  const struct {
    const char* Caso;
    int Pk;
    int Pais;
    int Tipo;
    const char* Cep;
    const char* Mensagem;
    const char* Endereco;  // the row's street to IBGE code after leaving the postal code
  } Casos[] = {
      {"secundario copia o principal", 90, 1, 2, "", "", Copia},
      {"o principal nao copia", 90, 1, 1, "", "", Nada},
      {"sem principal nada copiado", 91, 1, 2, "", "", Nada},
      {"incompleto no Brasil", 90, 1, 2, "01001-00", "CEP incompleto para País = BRASIL", Nada},
      {"completo no Brasil", 90, 1, 2, "01001-000", "", Nada},
      {"incompleto no estrangeiro", 90, 2, 2, "0100", "", Nada},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto Tela = Abre(C.Pk);
    Clica(*Tela, "BtnAltera");
    // The country is set without leaving its control, so only the postal code's own exit handler
    // is at work in this test.
    Campo(*Tela, "Fk_Paises").SetAsInteger(C.Pais);
    TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
    Enderecos.Barra->Botao(TB::bInclue)->Click();
    TKvClientDataSet& E = Enderecos.DataSet;
    E.FieldByName("FK_TipoEnderecos").SetAsInteger(C.Tipo);
    TWinControl* Cep = Enderecos.Controles.at("CEP");
    const size_t Antes = Roteiro.Textos().size();
    E.FieldByName("CEP").SetAsString(C.Cep);
    // The case of the complete code uses 01001-000, which Correio does not hold: it passes the
    // length check, finds no street and leaves the address empty.
    Cep->OnExit(Cep);
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (*C.Mensagem ? 1 : 0));
    if (*C.Mensagem) {
      EXPECT_EQ(Textos.back(), C.Mensagem);
    }
    std::string Endereco;
    // The bar is left out by the field's name as well as by the empty text. Testing only for an
    // empty text would also drop the bar after an empty street, and the fields would no longer
    // line up.
    for (const char* Nome : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "FK_Estados", "CodigoMunicipio"})
      Endereco += (Endereco.empty() && std::string(Nome) == "Endereco" ? "" : "|") + E.FieldByName(Nome).AsString();
    EXPECT_EQ(Endereco, C.Endereco);
    Clica(*Tela, "BtnCancela");
  }
}

// Customer 70 starts with neither a CLIENTES nor a complement row. Editing must show one of each
// with defaults, cancelling must not store them, and repeated saves must update the same row.
TEST_F(CadClientes, DadosDoClienteEComplementoNumaLinhaSoCadaUm) {
  Configura("USADADOSPESSOAFISICA = 'S'");
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (70, 70, 'SEM DADOS', 'SEM', 'S', 'S', 1, 1, 1, 1)"});
  // RDB$DATABASE is Firebird's table of one row, used to select plain expressions.
  // "1|0|PRIMEIRA/SNS1" reads as one customer row, no complement, the message, contributor S,
  // final consumer N, Paga2a S and exemption reason 1. A "-" stands for no row, or for a null
  // among the joined columns.
  const char* const Linhas =
      "select (select count(*) from CLIENTES where FK_ENTIDADES = 70) || '|' ||"
      " (select count(*) from COMPLEMENTOENTIDADES where FK_ENTIDADES = 70) || '|' ||"
      " coalesce((select MENSAGEMFISCAL || '/' || CONTRIBUINTEICMS || CONSUMIDORFINAL || PAGA2A || FK_MOTIVOISENCAOICMS"
      " from CLIENTES where FK_ENTIDADES = 70), '-') from RDB$DATABASE";
  auto Tela = Abre(70);
  EXPECT_EQ(Tela->ControleDaLinha("Clientes", "MensagemFiscal")->Name(), "DBMMMensagemFiscalClientes");
  EXPECT_EQ(Tela->ControleDaLinha("ComplementoCliente", "NomeMae")->Parent()->Name(), "TabAdicionalPessoaFisica");
  TKvClientDataSet& Dados = *Tela->DataSetPorNome("cdsClientes");
  TKvClientDataSet& Complemento = *Tela->DataSetPorNome("cdsComplementoCliente");
  const struct {
    const char* Passo;
    const char* Mensagem;  // typed into the customer's data; null: cancelled
    const char* Banco;
  } Passos[] = {
      {"cancelado sem linha", nullptr, "0|0|-"},
      // A company: an ICMS contributor, not a final consumer; no complement kept.
      {"primeira gravação cria a linha", "PRIMEIRA", "1|0|PRIMEIRA/SNS1"},
      {"segunda gravação altera a mesma", "SEGUNDA", "1|0|SEGUNDA/SNS1"},
      {"cancelado mantém", nullptr, "1|0|SEGUNDA/SNS1"},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Passo);
    Clica(*Tela, "BtnAltera");
    // The rows there, appended with their defaults when missing.
    ASSERT_EQ(Dados.RecordCount(), 1);
    // The complement is there to be edited even for a company; that it is not kept is decided on
    // saving.
    ASSERT_EQ(Complemento.RecordCount(), 1);
    EXPECT_EQ(Dados.FieldByName("FK_MotivoIsencaoIcms").AsInteger(), 1);
    EXPECT_EQ(Complemento.FieldByName("ResidenciaPropria").AsString().substr(0, 1), "S");
    // As its memo does on typing.
    Dados.Edit();
    Dados.FieldByName("MensagemFiscal").SetAsString(P.Mensagem ? P.Mensagem : "DESCARTADA");
    if (P.Mensagem) Clica(*Tela, "BtnGrava");
    else {
      // With a change pending, cancelling asks for confirmation, so the answer is queued before
      // the click.
      Roteiro.Responde("Sim");
      Clica(*Tela, "BtnCancela");
    }
    EXPECT_EQ(Sessao.Valor(Linhas), P.Banco);
  }
  // Made a person: not a contributor, a final consumer, the complement kept.
  Clica(*Tela, "BtnAltera");
  // This customer has no document and no mother's name, so the exchange asks nothing and no answer
  // is queued.
  EscolhePessoa(*Tela, "N");
  Complemento.Edit();
  Complemento.FieldByName("NomeMae").SetAsString("JOANA");
  Clica(*Tela, "BtnGrava");
  // The message stays while the two flags swap from "SN" to "NS", and the complement now counts
  // one row.
  EXPECT_EQ(Sessao.Valor(Linhas), "1|1|SEGUNDA/NSS1");
  EXPECT_EQ(Sessao.Valor("select NOMEMAE from COMPLEMENTOENTIDADES where FK_ENTIDADES = 70"), "JOANA");
  // A new customer cancelled leaves no row.
  Clica(*Tela, "BtnInclue");
  ASSERT_EQ(Dados.RecordCount(), 1);
  // The appended row must already carry the key of the new customer, or a save would store it
  // under no one.
  EXPECT_EQ(Dados.FieldByName("FK_Entidades").AsInteger(), Campo(*Tela, "Pk").AsInteger());
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
  // The whole table is counted: only the row of customer 70 may be there after the cancelled
  // insert.
  EXPECT_EQ(Sessao.Valor("select count(*) from CLIENTES"), "1");
}

// Payment is either by weekday or by day of the month, and changing the mode resets the other
// side. The weekday fields all start as "S", and at least one has to stay so.
TEST_F(CadClientes, DiasDePagamento) {
  auto Tela = NovoCliente("DIAS");
  TKvClientDataSet& Dados = *Tela->DataSetPorNome("cdsClientes");
  // The week and month options are looked up by this lambda as well, because they are also found
  // as TCustomCheckBox. A name that is not found gives null.
  auto Caixa = [&](const std::string& Nome) { return Driver::Procura<TCustomCheckBox>(*Tela, Nome); };
  auto Semana = [&] {
    std::string Dias;
    for (const char* C : {"Paga2a", "Paga3a", "Paga4a", "Paga5a", "Paga6a"}) Dias += Dados.FieldByName(C).AsString();
    return Dias;
  };
  ASSERT_NE(Caixa("CkDia31"), nullptr);
  EXPECT_TRUE(Caixa("RbDiasSemana")->Checked());
  EXPECT_FALSE(Caixa("CkDia05")->Enabled());
  // The weekdays but the last.
  for (const char* C : {"DBCKPaga2aClientes", "DBCKPaga3aClientes", "DBCKPaga4aClientes", "DBCKPaga5aClientes"})
    Caixa(C)->Click();
  EXPECT_EQ(Semana(), "NNNNS");
  const size_t Antes = Roteiro.Textos().size();
  // Unchecking the last weekday is refused: one message, and both the field and the check box must
  // stay as they were.
  Caixa("DBCKPaga6aClientes")->Click();
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "Deve-se definir ao menos um dia para pagamento.");
  EXPECT_EQ(Semana(), "NNNNS");
  EXPECT_TRUE(Caixa("DBCKPaga6aClientes")->Checked());

  // Going to the days of the month sets the five weekdays back to "S" and locks their boxes.
  Caixa("RbDiasMes")->Click();
  EXPECT_EQ(Semana(), "SSSSS");
  EXPECT_FALSE(Caixa("DBCKPaga2aClientes")->Enabled());
  // The days are clicked out of order and 31 is clicked twice. The text "05;20;" shows that the
  // list is kept in order of day, that each day ends in a semicolon and that a second click takes
  // the day out.
  for (const char* C : {"CkDia20", "CkDia05", "CkDia31"}) Caixa(C)->Click();
  Caixa("CkDia31")->Click();
  EXPECT_EQ(Dados.FieldByName("PagaNosDias").AsString(), "05;20;");
  Caixa("RbDiasSemana")->Click();
  // Going back to weekdays leaves the list null and not an empty text.
  EXPECT_TRUE(Dados.FieldByName("PagaNosDias").IsNull());
  EXPECT_FALSE(Caixa("CkDia05")->Checked());
  EXPECT_TRUE(Caixa("DBCKPaga2aClientes")->Enabled());

  Caixa("RbDiasMes")->Click();
  Caixa("CkDia10")->Click();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select K.PAGANOSDIAS from CLIENTES K join ENTIDADES E on E.PK = K.FK_ENTIDADES"
                         " where E.CODIGO = 7"),
            "10;");
  // Read back: the month days checked, locked while browsing.
  auto Lida = Abre(Campo(*Tela, "Pk").AsInteger());
  auto* Dez = Driver::Procura<TCustomCheckBox>(*Lida, "CkDia10");
  EXPECT_TRUE(Dez->Checked());
  EXPECT_FALSE(Dez->Enabled());
  EXPECT_TRUE(Driver::Procura<TCustomCheckBox>(*Lida, "RbDiasMes")->Checked());
  Clica(*Lida, "BtnAltera");
  EXPECT_TRUE(Dez->Enabled());
  Clica(*Lida, "BtnCancela");
}

// One form goes through all the cases. An unknown document starts an insert, a customer's opens it
// for editing after a question, and that of a group entity that is not yet a customer offers to
// make it one. The CPF of entity 60 counts as new because its company is outside the group.
TEST_F(CadClientes, InclusaoPelaPesquisaDoDocumento) {
  Configura("CLIENTEDEFAULTJURIDICO = 'S'");
  // Supplier 50 is saved later in this test, so it first gets the situation, country and block
  // type that its seed leaves out.
  Sessao.Executa({"update ENTIDADES set FK_SITUACAO = 1, FK_PAISES = 1, FK_TIPOBLOQUEIO = 1 where PK = 50",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO, CNPJ) values (80, 80, 'CLIENTE DO GRUPO', 'CLI', 'S', 'S',"
                  " 1, 1, 1, 1, '45.997.418/0001-53')"});
  const struct {
    const char* Caso;
    const char* Documento;  // null: cancelled
    bool Cpf;
    const char* Resposta;  // empty: no question
    // Mode after the search, key shown, kind, CPF, CNPJ and role.
    const char* Depois;
  } Casos[] = {
      {"cpf novo (de empresa fora do grupo)", "529.982.247-25", true, "", "1|N|529.982.247-25||S"},
      {"cnpj novo", "11.222.333/0001-81", false, "", "1|S||11.222.333/0001-81|S"},
      {"sem documento", "", false, "", "1|S|||S"},
      {"cancelada", nullptr, false, "", "0"},
      {"cliente existente", "45.997.418/0001-53", false, "Alterar dados do Cliente ?", "2|S||45.997.418/0001-53|S"},
      {"fornecedor ativado como cliente", "111.444.777-35", true,
       "Entidade já cadastrada, deseja ativá-la também como Cliente ?", "2|N|111.444.777-35||S"},
  };
  auto Tela = Abre();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Pesquisa(C.Documento, C.Cpf);
    const size_t Antes = Roteiro.Textos().size();
    if (*C.Resposta) Roteiro.Responde("Sim");
    Clica(*Tela, "BtnInclue");
    const auto Textos = Roteiro.Textos();
    ASSERT_EQ(Textos.size(), Antes + (*C.Resposta ? 1 : 0));
    if (*C.Resposta) {
      EXPECT_EQ(Textos.back(), C.Resposta);
    }
    // The mode is 0 for browsing, 1 for inserting and 2 for editing. While browsing, the text is
    // just "0" and the fields are not read.
    std::string Depois = std::to_string(Tela->Barra().Modo());
    if (Tela->Barra().Modo() != 0)
      for (const char* Nome : {"PessoaJuridica", "CPF", "CNPJ", "Cliente"}) Depois += "|" + Campo(*Tela, Nome).AsString();
    EXPECT_EQ(Depois, C.Depois);
    // Found entities are saved, which must raise no message and makes the supplier a customer. New
    // ones are cancelled, so that their documents do not stay in the database.
    if (Tela->Barra().Modo() == 2) {
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, "BtnGrava");
      EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
    } else if (Tela->Barra().Modo() == 1) {
      Roteiro.Responde("Sim");
      Clica(*Tela, "BtnCancela");
    }
  }
  // The supplier is a customer on the same row.
  EXPECT_EQ(Sessao.Valor("select count(*) || CLIENTE || FORNECEDOR from ENTIDADES where CPF = '111.444.777-35'"
                         " group by CLIENTE, FORNECEDOR"),
            "1SS");
}

// The path goes from the document search to the Receita window, then to the page's fields and the
// new record, and last to the saved address. Both web replies come from a local fake service.
TEST_F(CadClientes, ConsultaNaReceitaPreencheONovoCliente) {
  Configura("CLIENTEDEFAULTJURIDICO = 'S'");
  Correio();
  TServicoFalso Site;
  // The address of the service is written to the client's ini before the form opens, so that the
  // query goes to the fake one.
  GravaIniCliente("ConsultaCNPJ", "Url", Site.Url(""));
  Site.Responde("GET", "/Servicos/cnpjreva/captcha/gerarCaptcha.asp", "", {200, "imagem", "image/png"});
  std::string Cartao = "<html><body><table>\n";
  // The page is built with one label and value in each row. The double space in the name and the
  // asterisks, which the page shows for a field without a value, are there on purpose: the name
  // must come out with single spaces, and the asterisks must not be copied.
  for (const auto& [Rotulo, Valor] : std::vector<std::pair<std::string, std::string>>{
           {"NÚMERO DE INSCRIÇÃO", "11.222.333/0001-81"},
           {"DATA DE ABERTURA", "15/03/2001"},
           {"NOME EMPRESARIAL", "COMERCIO  DE FERRAGENS E PARAFUSOS SAO JOAO LTDA"},
           {"TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)", "********"},
           {"LOGRADOURO", "AV PAULISTA"},
           {"NÚMERO", "1000"},
           {"COMPLEMENTO", "********"},
           {"CEP", "01.310-100"},
           {"BAIRRO/DISTRITO", "BELA VISTA"},
           {"MUNICÍPIO", "SAO PAULO"},
           {"UF", "SP"},
           {"SITUAÇÃO CADASTRAL", "ATIVA"}})
    Cartao += "<tr><td>\n  <font size=\"1\">" + Rotulo + "</font>\n<br>\n  <font><b>" + Valor + "</b></font>\n</td></tr>\n";
  Site.Responde("POST", "/Servicos/cnpjreva/valida.asp", "", {200, Cartao + "</table></body></html>\n", "text/html; charset=utf-8"});
  // The two window handlers are queued in the order of opening. The Receita button clicked in the
  // first opens the second window, so the second handler runs while the first is still inside its
  // click.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TPesqEntidadeCnpjCpf&>(Form);
    D.EdCnpjCpf->SetText("11.222.333/0001-81");
    D.BtnReceita->Click();
  });
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TConsultaDadosReceitaFederal&>(Form);
    EXPECT_EQ(D.EdDocumento->Text(), "11.222.333/0001-81");
    D.EdCaptcha->SetText("abc");
    D.BtnConsulta->Click();
    D.BtnConfirma->Click();
  });
  auto Tela = Abre();
  Clica(*Tela, "BtnInclue");
  ASSERT_EQ(Tela->Barra().Modo(), 1) << testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Campo(*Tela, "Nome").AsString(), "COMERCIO DE FERRAGENS E PARAFUSOS SAO JOAO LTDA");
  // The page gives no usable trade name, so it is taken from the first 30 characters of the legal
  // name.
  EXPECT_EQ(Campo(*Tela, "NomeReduzido").AsString(), "COMERCIO DE FERRAGENS E PARAFU");
  EXPECT_EQ(Campo(*Tela, "CNPJ").AsString(), "11.222.333/0001-81");
  EXPECT_EQ(Campo(*Tela, "PessoaJuridica").AsString(), "S");
  Campo(*Tela, "Codigo").SetAsInteger(7);
  EXPECT_EQ(Tela->Detalhe("ClienteEndereco")->DataSet.RecordCount(), 1);
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Roteiro.Textos().size(), Antes) << Roteiro.Textos().back();
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESENDERECOS A join ENTIDADES E on E.PK = A.FK_ENTIDADES"
                         " where E.CODIGO = 7"),
            "1");
  // As for a company, the address is of type 2. The street stays as the page gives it, "AV
  // PAULISTA" and not the postal table's "Avenida Paulista"; the municipality code 3550308 is not
  // on the page and matches the postal table; and 01.310-100 is stored as 01310-100.
  EXPECT_EQ(Sessao.Valor("select A.FK_TIPOENDERECOS || '|' || A.ENDERECO || '|' || A.NUMERO || '|' ||"
                         " coalesce(A.COMPLEMENTO, '') || '|' || A.BAIRRO || '|' || A.CIDADE || '|' || A.CEP || '|' ||"
                         " A.CODIGOMUNICIPIO || '|' || S.SIGLAESTADOS from ENTIDADESENDERECOS A"
                         " join ENTIDADES E on E.PK = A.FK_ENTIDADES join ESTADOS S on S.PK = A.FK_ESTADOS"
                         " where E.CODIGO = 7"),
            "2|AV PAULISTA|1000||BELA VISTA|SAO PAULO|01310-100|3550308|SP");
}

// The cases build on each other in one address row. The first fills an empty address, the second
// repeats the code and is not searched, and the third is refused, so the address stays while the
// code is already the new one. That makes the fourth a change again, which asks although it ends
// in the same street.
TEST_F(CadClientes, CepPreencheOEndereco) {
  Correio();
  auto Tela = NovoCliente("CEP");
  TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  TKvClientDataSet& E = Enderecos.DataSet;
  TWinControl* Cep = Enderecos.Controles.at("CEP");
  const struct {
    const char* Cep;
    const char* Resposta;  // to "Endereço já informado. Refaz Pesquisa ?"; empty: no question
    const char* Endereco;
  } Casos[] = {
      {"01310-100", "", "Avenida Paulista|Bela Vista|São Paulo|3550308|SP"},
      {"01310-100", "", "Avenida Paulista|Bela Vista|São Paulo|3550308|SP"},  // unchanged: not searched
      {"20040-020", "Não", "Avenida Paulista|Bela Vista|São Paulo|3550308|SP"},
      {"01310-100", "Sim", "Avenida Paulista|Bela Vista|São Paulo|3550308|SP"},
      {"20040-020", "Sim", "Rua da Assembleia|Centro|Rio de Janeiro|3304557|RJ"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cep) + C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    // The edit is entered before the value changes, as a user would do it; the second case depends
    // on entry and exit seeing the same code.
    Cep->OnEnter(Cep);
    E.FieldByName("CEP").SetAsString(C.Cep);
    Cep->OnExit(Cep);
    ASSERT_EQ(Roteiro.Textos().size(), Antes + (*C.Resposta ? 1 : 0)) << Roteiro.Textos().back();
    std::string Endereco;
    for (const char* Nome : {"Endereco", "Bairro", "Cidade", "CodigoMunicipio"})
      Endereco += E.FieldByName(Nome).AsString() + "|";
    // The state is compared by its letters and not by its key. max() gives a row even when no
    // state matches, so an unset state reads "-" instead of an empty result.
    Endereco += Sessao.Valor("select coalesce(max(SIGLAESTADOS), '-') from ESTADOS where PK = " +
                             std::to_string(E.FieldByName("FK_Estados").AsInteger()));
    EXPECT_EQ(Endereco, C.Endereco);
  }
}

// The chain of a company starts at 2. After that address is saved and deleted, a new insert must
// offer 2 again and not go on from the 3 already reached.
TEST_F(CadClientes, CadeiaRecomecaComAListaVazia) {
  auto Tela = NovoCliente("RECOMECA");
  EscolhePessoa(*Tela, "S");
  TTelaGenerica::TDetalhe& Enderecos = *Tela->Detalhe("ClienteEndereco");
  auto Grava = [&](const char* Rua) {
    Enderecos.DataSet.FieldByName("CEP").SetAsString("01001-000");
    Enderecos.DataSet.FieldByName("Endereco").SetAsString(Rua);
    Enderecos.Barra->Botao(TB::bGrava)->Click();
  };
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  Grava("PRINCIPAL");
  // The chain goes on with 3; cancelled, the list still holds the principal one.
  EXPECT_EQ(Enderecos.DataSet.FieldByName("FK_TipoEnderecos").AsInteger(), 3);
  Enderecos.Barra->Botao(TB::bCancela)->Click();
  // Deleting asks for confirmation, so the answer has to be waiting before the click.
  Roteiro.Responde("Sim");
  Enderecos.Barra->Botao(TB::bExclue)->Click();
  ASSERT_TRUE(Enderecos.DataSet.IsEmpty());
  Enderecos.Barra->Botao(TB::bInclue)->Click();
  EXPECT_EQ(Enderecos.DataSet.FieldByName("FK_TipoEnderecos").AsInteger(), 2);
  Clica(*Tela, "BtnCancela");
}

TEST_F(CadClientes, BotoesAoLadoDaBarraComOClienteAtual) {
  std::vector<std::string> Chamadas;
  // The opening of routines is replaced by one that only writes down its name and values, joined
  // by bars. It holds a reference to this test's local list, which is why it is taken out at the
  // end.
  DefineAberturaRotinas([&Chamadas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    std::string Texto = Rotina;
    // A value is either an integer or a text; std::get would throw for anything else. An empty
    // text shows up as two bars in a row, or as a bar at the end.
    for (const TValorRotina& V : Valores)
      Texto += "|" + (std::holds_alternative<int>(V) ? std::to_string(std::get<int>(V)) : std::get<std::string>(V));
    Chamadas.push_back(Texto);
    return 0;
  });
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM BOTOES', 'X', 'S', 'S', 1, 1, 1, 1)"});
  auto Tela = Abre(90);
  const char* const Botoes[] = {"BtnLimiteCredito", "BtnPerfil", "BtnOrcamentos", "BtnPedidos"};
  for (const char* B : Botoes) Driver::Procura<TButton>(*Tela, B)->Click();
  EXPECT_EQ(Chamadas, (std::vector<std::string>{
                          "AbreConLimiteCredito|90|1",
                          "AbrePerfilCliente|90",
                          "AbreConOrcamento|90|S|S|S|S||||",
                          "AbreConPedidosSaida|0|90|||||0|0|0|S|S|S|S|S|S|S|S|",
                      }));
  Clica(*Tela, "BtnAltera");
  // While the customer is being edited, the buttons that open other routines with it are locked,
  // and they come back once the edit is cancelled.
  for (const char* B : Botoes) EXPECT_FALSE(Driver::Procura<TControl>(*Tela, B)->Enabled()) << B;
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
  for (const char* B : Botoes) EXPECT_TRUE(Driver::Procura<TControl>(*Tela, B)->Enabled()) << B;
  DefineAberturaRotinas(nullptr);
}

// A standard message of the invoices picked is appended to the invoice
// message, after a line break once it has text; the picker is emptied.
TEST_F(CadClientes, MensagemPadraoAcrescentadaAMensagemDaNota) {
  Sessao.Executa({"insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAO,"
                  " DESCRICAOREDUZIDA) values (71, 1, 1, 5, 'ICMS DIFERIDO', 'DIFERIMENTO')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM MENSAGEM', 'X', 'S', 'S', 1, 1, 1, 1)"});
  auto Tela = Abre(90);
  Clica(*Tela, "BtnAltera");
  auto* Picker = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCMensagemPadrao");
  ASSERT_NE(Picker, nullptr);
  // The same message is picked twice. The first goes into an empty text without a break, the
  // second after "\r\n". The emptied picker is what allows the same code to be picked again.
  for (int Vez = 0; Vez < 2; ++Vez) {
    // The picker takes the message code 5, not the key 71, and it is the full description that is
    // appended, not the reduced one.
    Picker->AtribuiText("5");
    Picker->OnExit(Picker);
    EXPECT_EQ(Picker->LeText(), "");
  }
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select MENSAGEMFISCAL from CLIENTES where FK_ENTIDADES = 90"),
            "ICMS DIFERIDO\r\nICMS DIFERIDO");
}

// The accounts of types 7 and 8 of the current company: a synthetic one
// refused, both written, then one changed and the other deleted; the row
// of another company stays.
TEST_F(CadClientes, ContasContabeisDosTipos7e8) {
  Sessao.Executa({"insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, INTEGRACOMCONTABILIDADE) values (1, 'S')"});
  // The accounting setting is written after SetUp has loaded the configuration, so it takes effect
  // only with this second reload.
  RecarregaConfiguracaoLoja();
  Sessao.Executa({"insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (1, 1, '1.1.2', 11, 'CLIENTES', 'S')",
                  "insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (2, 1, '1.1.2.01', 12, 'CLIENTES NACIONAIS', 'N')",
                  "insert into PLANOCONTASCONTABIL (PK, FK_EMPRESAS, CODIGOCONTA, CODIGOREDUZIDO, DESCRICAO, SINTETICO)"
                  " values (3, 1, '2.1.5.01', 21, 'ADIANTAMENTOS', 'N')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM CONTAS', 'X', 'S', 'S', 1, 1, 1, 1)",
                  "insert into CONTACONTABILANALITICA (FK_ENTIDADES, FK_EMPRESAS, FK_TIPOCONTACONTABIL, CONTA)"
                  " values (90, 3, 7, '9.9.9')"});
  // The ordering makes the joined text stable: company first, then account type.
  const std::string Contas = "select FK_EMPRESAS || ':' || FK_TIPOCONTACONTABIL || ':' || CONTA from"
                             " CONTACONTABILANALITICA where FK_ENTIDADES = 90 order by FK_EMPRESAS, FK_TIPOCONTACONTABIL";
  auto Lidas = [&] {
    std::string R;
    for (const auto& L : Sessao.Linhas(Contas)) R += L.at(0) + " ";
    return R;
  };
  auto Tela = Abre(90);
  auto* Cliente = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCCalcContaContabil");
  auto* Creditos = Driver::Procura<TKvDbLookupComboBox>(*Tela, "DBLCCalcContaCreditos");
  ASSERT_NE(Cliente, nullptr);
  ASSERT_NE(Creditos, nullptr);
  // The only account stored so far is one of company 3, and it must not show in the picker.
  EXPECT_EQ(Cliente->LeText(), "");
  Clica(*Tela, "BtnAltera");
  Cliente->AtribuiText("1.1.2");
  Cliente->OnExit(Cliente);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Não é permitido lançamentos em Contas Contábeis Sintéticas."});
  EXPECT_EQ(Cliente->LeText(), "");
  Cliente->AtribuiText("1.1.2.01");
  Cliente->OnExit(Cliente);
  Creditos->AtribuiText("2.1.5.01");
  Creditos->OnExit(Creditos);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Lidas(), "1:7:1.1.2.01 1:8:2.1.5.01 3:7:9.9.9 ");
  EXPECT_EQ(Cliente->LeText(), "1.1.2.01");

  Clica(*Tela, "BtnAltera");
  // No exit handler runs this time: the save takes what the pickers hold. The changed text updates
  // the row of type 7 and the emptied one deletes the row of type 8.
  Cliente->AtribuiText("2.1.5.01");
  Creditos->AtribuiText("");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Lidas(), "1:7:2.1.5.01 3:7:9.9.9 ");
  // Only the synthetic account gave a message; both saves were silent.
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
}

// The special prices of a customer's product: another company's is not
// shown nor touched; the current company's is added once under the row.
TEST_F(CadClientes, PrecoEspecialDaEmpresaAtual) {
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO, CODIGOPRODUTO, DESCRICAO)"
                  " values (1061, 1, 1, '100', 'PARAFUSO')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM PRECO', 'X', 'S', 'S', 1, 1, 1, 1)",
                  "insert into CLIENTEPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, CODIGOPRODUTOCLIENTE) values (5, 1061, 90,"
                  " 'P-5')",
                  "insert into PRECOVENDAPORCLIENTE (FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (5, 3, 9)"});
  // The number of decimals is set before the form opens, since the picture of the price edit
  // follows it: 4 gives four nines after the comma.
  Configura("CASASDECIMAISVALORES = 4");
  auto Tela = Abre(90);
  TTelaGenerica::TDetalhe& Precos = *Tela->Detalhe("PrecoVendaCliente");
  EXPECT_EQ(dynamic_cast<TKvDbEditNum&>(*Precos.Controles.at("PRECOVENDA")).Picture(), "999.999.999.999,9999");
  // The product already has a price, but it is of company 3 and must not be listed.
  EXPECT_EQ(Precos.DataSet.RecordCount(), 0);
  Clica(*Tela, "BtnAltera");
  // The insert is tried twice. On the second turn the state decides whether one was opened at all;
  // either way the list must end with a single row.
  for (int Vez = 0; Vez < 2; ++Vez) {
    Precos.Barra->Botao(TB::bInclue)->Click();
    if (Precos.DataSet.State() != TDataSetState::dsInsert) break;
    Precos.DataSet.FieldByName("PrecoVenda").SetAsFloat(12.5);
    Precos.Barra->Botao(TB::bGrava)->Click();
    if (Precos.Barra->EditandoItem() && Precos.DataSet.State() == TDataSetState::dsInsert)
      Precos.Barra->Botao(TB::bCancela)->Click();
  }
  EXPECT_EQ(Precos.DataSet.RecordCount(), 1);
  Clica(*Tela, "BtnGrava");
  std::string Lidos;
  for (const auto& L : Sessao.Linhas("select FK_EMPRESAS, FK_CLIENTEPRODUTO, PRECOVENDA from PRECOVENDAPORCLIENTE"
                                     " order by FK_EMPRESAS"))
    Lidos += L.at(0) + " " + L.at(1) + " " + L.at(2) + "; ";
  // Only the price was typed, so company 1 and the customer product 5 were filled in by the form.
  // The price of company 3 stays at 9.
  EXPECT_EQ(Lidos, "1 5 12.500000; 3 5 9.000000; ");
}

// A user whose component rights disable the profile: it stays disabled
// while browsing, the credit limit follows the mode.
TEST(CadClientesDireitos, PerfilDesabilitadoPeloDireito) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Rights hang on the pairing of user and system, not on the user alone, so its key is looked up
  // for the FORMSUSUARIO row below.
  const std::string Sistema = Sessao.Valor("select PK from USUARIOSPORSISTEMA where FK_USUARIOS = 10 and FK_SISTEMA = 2");
  // The form itself is granted in full, and only the component row of BtnPerfil says 'N' for
  // enabled with 'S' for visible. The locked button can then come from nothing but that row. The
  // rights are written before the form is created.
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                  "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 9901, PK, " + Sistema + ", 'S', 'S', 'S', 'S', 'S' from FORMS"
                  " where NOMEINTERNO = 'CadClientes'",
                  "insert into COMPONENTES (PK, NOMEINTERNO) values (9902, 'BtnPerfil')",
                  "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
                  " values (9902, 9902, 9901, 'N', 'S')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO) values (90, 90, 'COM BOTOES', 'X', 'S', 'S', 1, 1, 1, 1)"});
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadClientes").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(90));
  Tela->Show();
  auto Estado = [&Tela] {
    std::string R;
    for (const char* B : {"BtnLimiteCredito", "BtnPerfil"})
      R += Driver::Procura<TControl>(*Tela, B)->Enabled() ? "S" : "N";
    return R;
  };
  // The letters stand for the credit limit and the profile. Editing gives "NN", and the return to
  // "SN" shows that unlocking after a cancel does not override the user's right.
  EXPECT_EQ(Estado(), "SN");
  Driver::Procura<TCustomButton>(*Tela, "BtnAltera")->Click();
  EXPECT_EQ(Estado(), "NN");
  Roteiro.Responde("Sim");
  Driver::Procura<TCustomButton>(*Tela, "BtnCancela")->Click();
  EXPECT_EQ(Estado(), "SN");
}

TEST_F(CadClientes, DocumentosArquivoEmailEArquivoNaoLocalizado) {
  std::vector<std::string> Enviados;
  // The e-mail routine is replaced by one that only records recipient, subject, attachments and
  // the silent flag. The call returns the routine installed before, which is kept to be put back.
  const TRotinaEnviaEmail Anterior = InstalaRotinaEnviaEmail(
      [&Enviados](const std::string& Para, const std::string&, const std::string&, const std::string& Assunto,
                  const std::string&, const std::string& Anexos, bool Silencioso) {
        Enviados.push_back(Para + "|" + Assunto + "|" + Anexos + "|" + (Silencioso ? "S" : "N"));
      });
  auto Tela = NovoCliente("DOCUMENTOS");
  TTelaGenerica::TDetalhe& D = *Tela->Detalhe("Documentos");
  auto* Procura = Driver::Procura<TButton>(*Tela, "BtnProcuraArquivo");
  auto* Email = Driver::Procura<TButton>(*Tela, "BtnEmailDocumento");
  ASSERT_NE(Procura, nullptr);
  D.Barra->Botao(TB::bInclue)->Click();
  // The two buttons are used at opposite times: a file is chosen while the document is being
  // edited, and an e-mail is sent from a document already in the list.
  EXPECT_TRUE(Procura->Enabled());
  EXPECT_FALSE(Email->Enabled());
  // The file dialog's answer is queued before the click that opens it. The path does not exist on
  // purpose, for the double click further on.
  Janelas.RespondeArquivo("/nao/existe/contrato.pdf");
  Procura->Click();
  EXPECT_EQ(D.DataSet.FieldByName("Arquivo").AsString(), "/nao/existe/contrato.pdf");
  D.DataSet.FieldByName("Descricao").SetAsString("CONTRATO");
  D.Barra->Botao(TB::bGrava)->Click();
  if (D.Barra->EditandoItem()) D.Barra->Botao(TB::bCancela)->Click();
  EXPECT_FALSE(Procura->Enabled());
  ASSERT_TRUE(Email->Enabled());
  Email->Click();
  // The subject is the document's description and the attachment its path. The recipient comes
  // empty and the silent flag is off.
  EXPECT_EQ(Enviados, std::vector<std::string>{"|CONTRATO|/nao/existe/contrato.pdf|N"});
  const size_t Antes = Roteiro.Textos().size();
  // A double click on the row opens the document; as the path is not on disk, the message is shown
  // instead.
  D.Grid->OnDblClick(D.Grid);
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "Arquivo não localizado.");
  InstalaRotinaEnviaEmail(Anterior);
  Clica(*Tela, "BtnCancela");
}
