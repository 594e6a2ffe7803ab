// The dialogs around a customer: the quick update of its identification,
// e-mail and three address groups; the credit profile; and the address
// picker of one group of types.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/AtualizacaoCadCliente.h"
#include "forms/cadastros/ManEnderecosEntidade.h"
#include "forms/cadastros/PerfilCliente.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Customer 20 is a person with a delivery address (key 7) beside a later
// one (key 9), a billing address and an e-mail for the NF-e; customer 21 a
// company with only its commercial address.
const std::vector<std::string> Clientes{
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CPF)"
    " values (20, 20, 'MARIA DA SILVA', 'MARIA', 'S', 'N', 1, '111.444.777-35')",
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CNPJ)"
    " values (21, 21, 'COMERCIO LTDA', 'COMERCIO', 'S', 'S', 1, '11.222.333/0001-81')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP)"
    " values (9, 20, 4, 'RUA NOVE', '9', 'CENTRO', 'CAMPINAS', '13010-000')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP)"
    " values (7, 20, 4, 'RUA SETE', '7', 'CENTRO', 'CAMPINAS', '13010-000')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, BAIRRO, CIDADE, CEP)"
    " values (8, 20, 3, 'RUA COBRANCA', 'CENTRO', 'CAMPINAS', '13010-000')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, BAIRRO, CIDADE, CEP,"
    " CODIGOMUNICIPIO, CNPJ) values (10, 21, 2, 'AV COMERCIAL', 'CENTRO', 'SAO PAULO', '01310-100', 3550308,"
    " '11.222.333/0001-81')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, BAIRRO, CIDADE, CEP)"
    " values (11, 21, 6, 'RUA SERVICO', 'CENTRO', 'SAO PAULO', '01310-100')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE,"
    " FINANCEIRO) values (30, 20, 1, 'maria@exemplo.com.br', 'S', 'N')",
};

// gtest builds a new fixture object for each test, so the rows are inserted again every time.
// Their keys are fixed, so a test may name key 7 or 30 directly, and a derived fixture must choose
// keys not yet taken in the same table.
class DialogosCliente : public ::testing::Test {
protected:
  // The derived fixtures override this and must call it first: the cheques, titles and notes of
  // PerfilCliente point at customer 20, which is inserted here.
  void SetUp() override { Sessao.Executa(Clientes); }
  // Flattens a customer's addresses into one string in key order, so a single comparison checks
  // keys, types, streets and count together. Customer 21 gives "10 2 AV COMERCIAL; 11 6 RUA
  // SERVICO; ", with the separator after the last one too. A null key would read as "novo".
  std::string Enderecos(int Entidade) {
    std::string R;
    for (const auto& L : Sessao.Linhas("select PK, FK_TIPOENDERECOS, ENDERECO from ENTIDADESENDERECOS"
                                       " where FK_ENTIDADES = " + std::to_string(Entidade) + " order by PK"))
      R += (L.at(0) == "null" ? "novo" : L.at(0)) + " " + L.at(1) + " " + L.at(2) + "; ";
    return R;
  }
  // Members are destroyed in reverse order, so the session outlives the window driver and the
  // interaction script. The forms are locals of the test bodies and are gone before all three.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(DialogosCliente, AtualizacaoPreencheOsGruposDoCliente) {
  TAtualizacaoCadCliente Form(nullptr);
  // ASSERT and not EXPECT: every check below reads datasets that Carrega fills, and would only add
  // noise if the load had failed.
  ASSERT_TRUE(Form.Carrega(20));
  // A person: no residential address yet, the lowest delivery key, its e-mail.
  EXPECT_EQ(Form.Principal.cds.FieldByName("PK").AsInteger(), 0);
  // The caption follows PESSOAJURIDICA: 'N' on customer 20 gives the residential group, 'S' on
  // customer 21 below gives the commercial one.
  EXPECT_EQ(Form.Principal.Grupo->Caption(), "Endereço Residencial");
  EXPECT_EQ(Form.Cobranca.cds.FieldByName("ENDERECO").AsString(), "RUA COBRANCA");
  // Addresses 9 and 7 are both of type 4 and 9 is inserted first, so getting 7 shows that the
  // choice goes by key and not by the order of insertion.
  EXPECT_EQ(Form.Entrega.cds.FieldByName("PK").AsInteger(), 7);
  EXPECT_EQ(Form.Entrega.cds.FieldByName("ENDERECO").AsString(), "RUA SETE");
  EXPECT_EQ(Form.cdsEmail.FieldByName("ENDERECOINTERNET").AsString(), "maria@exemplo.com.br");
  EXPECT_FALSE(Form.DbECnpj->Visible());
  EXPECT_FALSE(Form.DbEInscricaoEstadual->Visible());
  EXPECT_TRUE(Form.DbECpf->Visible());
  EXPECT_EQ(Form.DbECpf->DataField(), "CPF");

  TAtualizacaoCadCliente Empresa(nullptr);
  ASSERT_TRUE(Empresa.Carrega(21));
  EXPECT_EQ(Empresa.Principal.Grupo->Caption(), "Endereço Comercial");
  // Customer 21 also has address 11, of type 6. Key 10 here shows that the main group of a company
  // takes the address of type 2.
  EXPECT_EQ(Empresa.Principal.cds.FieldByName("PK").AsInteger(), 10);
  EXPECT_EQ(Empresa.Principal.cds.FieldByName("CODIGOMUNICIPIO").AsInteger(), 3550308);
  EXPECT_FALSE(Empresa.DbECpf->Visible());
  EXPECT_FALSE(Empresa.DbERG->Visible());
  EXPECT_TRUE(Empresa.DbECnpj->Visible());
}

// A residential address typed is added with type 1, the billing street
// emptied deletes its address, the delivery change reaches only the lowest
// key and the e-mail is changed; all in one save.
TEST_F(DialogosCliente, AtualizacaoGravaCadaGrupo) {
  TAtualizacaoCadCliente Form(nullptr);
  ASSERT_TRUE(Form.Carrega(20));
  // One field is changed in each dataset of the form, so that a single Confirma has to carry an
  // update, an insert and a delete together.
  Form.cdsEntidades.FieldByName("NOMEREDUZIDO").SetAsString("MARIA S");
  Form.Principal.cds.FieldByName("ENDERECO").SetAsString("RUA DA CASA");
  Form.Principal.cds.FieldByName("CEP").SetAsString("13010-001");
  // An empty street is the sign for deletion: no delete call is made, and address 8 has to be gone
  // after the save.
  Form.Cobranca.cds.FieldByName("ENDERECO").SetAsString("");
  // Only the number changes. The street and CEP of address 7 must come through the save as they
  // were loaded.
  Form.Entrega.cds.FieldByName("NUMERO").SetAsString("70");
  Form.cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString("nova@exemplo.com.br");
  // The guard matters because Confirma could fail without leaving a message, and front() on an
  // empty list is undefined.
  ASSERT_TRUE(Form.Confirma()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().front());
  EXPECT_EQ(Form.ModalResult(), mrOk);
  // The streamed front() needs no guard here: gtest evaluates it only when the check fails, which
  // means the list has at least one text.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  // Sorting by type and then key fixes the order of the two type 4 rows: 7 (RUA SETE) comes before
  // 9 (RUA NOVE). The absence of type 3 is the proof that the billing address was deleted.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOS, ENDERECO, CEP from ENTIDADESENDERECOS where FK_ENTIDADES = 20"
                          " order by FK_TIPOENDERECOS, PK"),
            (TLinhas{{"1", "RUA DA CASA", "13010-001"}, {"4", "RUA SETE", "13010-000"}, {"4", "RUA NOVE", "13010-000"}}));
  EXPECT_EQ(Sessao.Valor("select NUMERO from ENTIDADESENDERECOS where PK = 7"), "70");
  // Address 9 is the control: it shares customer and type with 7, so an update by type instead of
  // by key would have turned its number into 70.
  EXPECT_EQ(Sessao.Valor("select NUMERO from ENTIDADESENDERECOS where PK = 9"), "9");
  EXPECT_EQ(Sessao.Valor("select NOMEREDUZIDO from ENTIDADES where PK = 20"), "MARIA S");
  // The key is still 30, so the e-mail was updated in place and not deleted and inserted again,
  // and its NF-e flag survived.
  EXPECT_EQ(Sessao.Linhas("select PK, ENDERECOINTERNET, EMISSAONFE from ENTIDADESINTERNET where FK_ENTIDADES = 20"),
            (TLinhas{{"30", "nova@exemplo.com.br", "S"}}));
}

// A customer without an NF-e e-mail gets one of type 1; an emptied one is deleted.
TEST_F(DialogosCliente, AtualizacaoEmailNovoEApagado) {
  {
    // The inner block destroys this form before the next one loads, so the second half can only
    // see what reached the database.
    TAtualizacaoCadCliente Form(nullptr);
    ASSERT_TRUE(Form.Carrega(21));
    Form.cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString("nfe@comercio.com.br");
    ASSERT_TRUE(Form.Confirma());
  }
  // Only the address was typed. The type 1 and the flags 'S' and 'N' are supplied by the save.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE, FINANCEIRO"
                          " from ENTIDADESINTERNET where FK_ENTIDADES = 21"),
            (TLinhas{{"1", "nfe@comercio.com.br", "S", "N"}}));
  {
    // A new form has to find the row just saved by its NF-e flag or type. If it did not, emptying
    // the field would delete nothing and the count below would stay at 1.
    TAtualizacaoCadCliente Form(nullptr);
    ASSERT_TRUE(Form.Carrega(21));
    Form.cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString("");
    ASSERT_TRUE(Form.Confirma());
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESINTERNET where FK_ENTIDADES = 21"), "0");
}

// The required names stop the save; Cancela closes without saving.
TEST_F(DialogosCliente, AtualizacaoExigeONomeECancelaSemGravar) {
  TAtualizacaoCadCliente Form(nullptr);
  ASSERT_TRUE(Form.Carrega(21));
  Form.Show();
  Form.cdsEntidades.FieldByName("NOMEREDUZIDO").SetAsString("");
  // In the save test an emptied billing street deletes its address, so the street is emptied here
  // as well, to show that a refused save does not touch the addresses either.
  Form.Principal.cds.FieldByName("ENDERECO").SetAsString("");
  EXPECT_FALSE(Form.Confirma());
  EXPECT_FALSE(Roteiro.Textos().empty());
  Form.BtnCancela->Click();
  EXPECT_EQ(Form.ModalResult(), mrCancel);
  // Both addresses are read back from the table, not from the form, whose datasets still hold the
  // emptied values.
  EXPECT_EQ(Enderecos(21), "10 2 AV COMERCIAL; 11 6 RUA SERVICO; ");
  EXPECT_EQ(Sessao.Valor("select NOMEREDUZIDO from ENTIDADES where PK = 21"), "COMERCIO");
}

// All the figures belong to customer 20. Customer 21 is left without cheques, titles or notes on
// purpose of the empty case, so rows added for it here would break SemComprasNemMedia.
class PerfilCliente : public DialogosCliente {
protected:
  void SetUp() override {
    DialogosCliente::SetUp();
    // The cheques are worth 100, 200 and 400, so any total tells exactly which of them went into
    // it. The notes are dated relative to current_date, which keeps three of them recent and one
    // 730 days old whatever day the tests run. Note 3 belongs to company 2, of the same group, and
    // separates a search by company from one by group.
    Sessao.Executa({
        // Cheque 1 returned then in collection, 2 returned by a third party and
        // still so, 3 never returned.
        "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (1, 20, 100)",
        "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (2, 20, 200)",
        "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (3, 20, 400)",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (1, 1, 5, '2025-01-01')",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (2, 1, 2, '2025-02-01')",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (3, 2, 7, '2025-01-01')",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (4, 3, 1, '2025-01-01')",
        "insert into TITULOPAGARRECEBER (PK, FK_ENTIDADES, PAGARRECEBER) values (1, 20, 'R')",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (1, 1, 1234.5)",
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
        "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
        " values (1, 20, 1, current_date, 100)",
        "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
        " values (2, 20, 1, current_date - 10, 50)",
        "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
        " values (3, 20, 2, current_date - 5, 30)",
        "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
        " values (4, 20, 1, current_date - 730, 1000)",
    });
  }
};

TEST_F(PerfilCliente, FigurasEComprasDoCliente) {
  // Given a customer key, the constructor already runs the search: the results below are read
  // before any button is pressed.
  TPerfilCliente Form(nullptr, 20);
  EXPECT_TRUE(Form.CkConsolidado->Visible());
  EXPECT_FALSE(Form.PnSelecao->Enabled());
  EXPECT_TRUE(Form.PnResultado->Enabled());
  // Cheques 1 and 2 count as returned. Cheque 1 counts although its latest event is status 2, so
  // the figure comes from the whole history and not from the last state.
  EXPECT_EQ(Form.EdChequesDevolvidos->Text(), "2");
  EXPECT_EQ(Form.EdChequesNaoQuitados->Text(), "1");
  // The value 100,00 singles out cheque 1. Cheque 2, worth 200, is not in this figure although it
  // was returned.
  EXPECT_EQ(Form.EdValorChequesNaoQuitados->Text(), "100,00");
  EXPECT_EQ(Form.EdTitulosPendentes->Text(), "1");
  EXPECT_EQ(Form.EdValorTitulosPendentes->Text(), "1.234,50");
  // The company's own purchases, newest first; 730 days ago is left out.
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 2);
  // The dataset stands on its first row after the search, so this reads today's note of 100 and
  // not the one of 50 from ten days ago.
  EXPECT_EQ(Form.cdsHistoricoCompras.FieldByName("VALOR").AsCurrency(), Currency(100));
  // Notes 1 and 2 give (100 + 50) / 2 = 75. Counting the old note of 1000 would give 383,33.
  EXPECT_EQ(Form.EdMediaCompras->Text(), "75,00");

  // "Nova Pesquisa", then the whole group.
  Form.BtnNovaPesquisa->Click();
  // A new search closes the history, swaps which panel is enabled and clears the average, so no
  // old figure stays beside new criteria.
  EXPECT_FALSE(Form.cdsHistoricoCompras.Active());
  EXPECT_TRUE(Form.PnSelecao->Enabled());
  EXPECT_FALSE(Form.PnResultado->Enabled());
  EXPECT_EQ(Form.EdMediaCompras->Text(), "");
  Form.CkConsolidado->SetChecked(true);
  Form.BtnPesquisa->Click();
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 3);
  // The group adds the note of 30 from company 2: (100 + 50 + 30) / 3 = 60. The note of 1000 stays
  // out here too.
  EXPECT_EQ(Form.EdMediaCompras->Text(), "60,00");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Both open through the catalogue with the customer's key.
TEST_F(PerfilCliente, AbertosPeloCatalogo) {
  std::string Abertos;
  // The handlers are served in the order they are registered, one for each form opened. The cast
  // is to a reference, so a form of another class throws std::bad_cast instead of being read
  // wrongly.
  Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
    Abertos += F.Caption() + " " + dynamic_cast<TPerfilCliente&>(F).EdChequesDevolvidos->Text() + "; ";
    F.Close();
  });
  Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
    Abertos += F.Caption() + " " + dynamic_cast<TAtualizacaoCadCliente&>(F).cdsEntidades.FieldByName("NOME").AsString();
    F.Close();
  });
  // The key travels as an opening value. The "2" expected below is customer 20's count of returned
  // cheques, which shows that the key reached the form and was searched.
  AbreRotina("AbrePerfilCliente", nullptr, {20});
  AbreRotina("AbreAtualizacaoCadCliente", nullptr, {21});
  EXPECT_EQ(Abertos, "Perfil Cliente 2; Atualização Dados Cliente COMERCIO LTDA");
}

// Without purchases there is nothing to divide by: MediaCompras answers false and the average
// stays blank, while the cheque count is a true zero and is shown as "0".
TEST_F(PerfilCliente, SemComprasNemMedia) {
  TPerfilCliente Form(nullptr, 21);
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 0);
  EXPECT_FALSE(Form.MediaCompras());
  EXPECT_EQ(Form.EdMediaCompras->Text(), "");
  EXPECT_EQ(Form.EdChequesDevolvidos->Text(), "0");
}

TEST_F(PerfilCliente, PesquisaExigeOCliente) {
  // Key 0 stands for no customer. The search must then give a message, leave the dataset closed
  // and keep the selection panel enabled for a new choice.
  TPerfilCliente Form(nullptr, 0);
  Form.Show();
  Form.BtnPesquisa->Click();
  EXPECT_FALSE(Form.cdsPerfilCliente.Active());
  EXPECT_TRUE(Form.PnSelecao->Enabled());
  EXPECT_FALSE(Roteiro.Textos().empty());
}

// The addresses of each kind letter; the one selected comes back filled.
TEST_F(DialogosCliente, EnderecosPorTipo) {
  // The expected streets come in key order, each followed by a space. Customer 20's "E" lists key
  // 7 before key 9, its billing address of type 3 appears under none of the letters tried, and the
  // unknown letter "X" gives an empty list, not an error.
  const struct {
    int Entidade;
    const char* Tipo;
    const char* Enderecos;
  } Casos[] = {
      {20, "E", "RUA SETE RUA NOVE "}, {20, "F", ""},          {21, "F", "AV COMERCIAL "},
      {21, "S", "RUA SERVICO "},       {21, "X", ""},          {20, "S", ""},
  };
  for (const auto& C : Casos) {
    // Labels a failure with its case, such as "20E", since all the cases share the same lines.
    SCOPED_TRACE(std::to_string(C.Entidade) + C.Tipo);
    TManEnderecosEntidade Form(nullptr, C.Entidade, C.Tipo);
    Form.Carrega();
    std::string Lidos;
    for (Form.cdsEnderecoEntidade.First(); !Form.cdsEnderecoEntidade.Eof(); Form.cdsEnderecoEntidade.Next())
      Lidos += Form.cdsEnderecoEntidade.FieldByName("ENDERECO").AsString() + " ";
    EXPECT_EQ(Lidos, C.Enderecos);
    // The first character of the expected text is the terminator only when no address is expected,
    // so the button must be enabled exactly when the list has a row.
    EXPECT_EQ(Form.BtnSeleciona->Enabled(), *C.Enderecos != 0);
  }
}

TEST_F(DialogosCliente, EnderecoSelecionadoOuVazio) {
  // Selected by a double click on the grid.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    // A failed ASSERT leaves only this lambda, not the test. That is enough to keep the cast below
    // from running on another form.
    ASSERT_EQ(F.Name(), "ManEnderecosEntidade");
    auto& Form = dynamic_cast<TManEnderecosEntidade&>(F);
    EXPECT_EQ(Form.FindComponent("BtnExclui"), nullptr);
    // Calls the grid's handler directly, with the grid as sender, in place of a real double click.
    Form.GrdEnderecos->OnDblClick(Form.GrdEnderecos);
  });
  TRecEnderecoEntidade R;
  // Address 10 has no number, so the old "antes" must give way to an empty text: the whole record
  // is replaced, not just the fields that have a value.
  R.Numero = "antes";
  ASSERT_TRUE(AbreManEnderecosEntidade(nullptr, 21, "F", R));
  EXPECT_EQ(R.TipoEndereco, 2);
  EXPECT_EQ(R.Endereco, "AV COMERCIAL");
  EXPECT_EQ(R.Numero, "");
  EXPECT_EQ(R.Municipio, "SAO PAULO");
  EXPECT_EQ(R.CEP, "01310-100");
  EXPECT_EQ(R.CodigoIbge, 3550308);
  EXPECT_EQ(R.CNPJ, "11.222.333/0001-81");
  // Closed without selecting: false and the record empty.
  Janelas.QuandoAbrir([](TCustomForm& F) { dynamic_cast<TManEnderecosEntidade&>(F).BtnSair->Click(); });
  // R still holds the address from the first call, so the empty fields below prove that the
  // function clears it and does not merely leave it alone.
  EXPECT_FALSE(AbreManEnderecosEntidade(nullptr, 21, "F", R));
  EXPECT_EQ(R.TipoEndereco, 0);
  EXPECT_EQ(R.Endereco, "");
  EXPECT_EQ(R.CodigoIbge, 0);
}

// A new address belongs to the caller's entity; while editing nothing is
// selected; the place's CNPJ only for delivery.
TEST_F(DialogosCliente, EnderecoNovo) {
  TManEnderecosEntidade Form(nullptr, 20, "E");
  Form.Show();
  Form.Carrega();
  EXPECT_TRUE(Form.DbECnpj->Enabled() || !Form.DbECnpj->ReadOnly());
  // Starts a new record. It stays in editing through the refused save below, so the same record
  // can then be completed and saved.
  Form.BtnInclui->Click();
  EXPECT_FALSE(Form.BtnSeleciona->Enabled());
  // The required fields refuse the save.
  EXPECT_FALSE(Form.Grava());
  EXPECT_FALSE(Roteiro.Textos().empty());
  TClientDataSet& D = Form.cdsEnderecoEntidade;
  // Type 5 belongs to the "E" group as well as type 4: the saved address is still the current one
  // of this list afterwards.
  D.FieldByName("FK_TIPOENDERECOS").SetAsInteger(5);
  D.FieldByName("CEP").SetAsString("13010-002");
  D.FieldByName("ENDERECO").SetAsString("RUA RETIRADA");
  D.FieldByName("BAIRRO").SetAsString("CENTRO");
  D.FieldByName("CIDADE").SetAsString("CAMPINAS");
  ASSERT_TRUE(Form.Grava());
  EXPECT_EQ(D.FieldByName("ENDERECO").AsString(), "RUA RETIRADA");
  // The test never sets a key, so a value other than zero shows that saving assigned one and that
  // the dataset holds it.
  EXPECT_NE(D.FieldByName("PK").AsInteger(), 0);
  // FK_ENTIDADES is not filled in by the test either: the 20 comes from the entity given to the
  // constructor.
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from ENTIDADESENDERECOS where ENDERECO = 'RUA RETIRADA'"), "20");
  EXPECT_TRUE(Form.BtnSeleciona->Enabled());
  // This form is neither loaded nor shown, so the read-only CNPJ is decided by the kind letter at
  // construction.
  TManEnderecosEntidade Residencial(nullptr, 21, "F");
  EXPECT_TRUE(Residencial.DbECnpj->ReadOnly());
}

// A plain TEST, because the fixture's session is built with its defaults and this case needs a
// session opened with other arguments. The driver and the script are therefore declared here,
// after the session, as in the fixture.
TEST(EnderecosSemDireito, NadaMostradoEFalso) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  Sessao.Executa(Clientes);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TRecEnderecoEntidade R;
  R.Endereco = "antes";
  EXPECT_FALSE(AbreManEnderecosEntidade(nullptr, 21, "F", R));
  // ASSERT because back() below needs a non-empty list. Exactly one window means that the refusal
  // was shown and the address picker was not.
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  EXPECT_EQ(R.Endereco, "");
}

// The entity lists: customers 20 and 21 (above), supplier 22, expense
// creditor 23, carrier 24; a layout of group 32 and one of the references'
// report type 30; a supplier group; the postal-code database's cities.
class ListasEntidades : public DialogosCliente {
protected:
  void SetUp() override {
    DialogosCliente::SetUp();
    // Each new entity has a single role flag, so the first and last code of a range reveal which
    // roles were included. Layouts and the group have keys unlike their codes (7 and 77, 8 and 78,
    // 6 and 61), so a test can tell a typed code from the key passed on.
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (22, 22, 'FORNECEDOR', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, DESPESA, FK_GRUPOEMPRESAS) values (23, 23, 'DESPESA', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values (24, 24, 'TRANSP', 'S', 1)",
        "insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO, UTILIZACLIENTES, UTILIZAFORNECEDORES,"
        " FK_GRUPOEMPRESAS) values (61, 6, 'INSUMOS', 'N', 'S', 1)",
        "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (3201, 32,"
        " 3201, 'ENTIDADES', 'select 1 from RDB$DATABASE')",
        "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (30, 30, 'REFERENCIAS',"
        " 'select 1 from RDB$DATABASE')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
        " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (77, 3201, 7, 'LISTA', 'N', 'N', 'N', 6, 'N')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
        " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (78, 30, 8, 'REFERENCIAS', 'N', 'N', 'N', 6, 'N')",
        "insert into REFERENCIACOMERCIAL (PK, CODREFERENCIA, NOME) values (1, 3, 'BANCO')",
        "insert into REFERENCIACOMERCIAL (PK, CODREFERENCIA, NOME) values (2, 41, 'LOJA')",
    });
  }

  // The starting values mean that nothing was printed: a refused print leaves the title at
  // "nenhuma".
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
  };
  // Replaces the form's Imprime hook with one that records its arguments, then clicks the button.
  // The hook writes to the C of this call, so each print has to go through here to get a hook of
  // its own.
  template <class F>
  static TChamada Imprime(F& Form) {
    TChamada C;
    Form.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      C = {L, T, P};
    };
    Form.BtnImprime->Click();
    return C;
  }
};

// Kind by kind: the caption, the role boxes (checked, enabled), the range's
// first and last entity, and the lines handed to the report generator.
TEST_F(ListasEntidades, ParametrosPorTipo) {
  // Papeis has two characters for each box, in the order customer, supplier, carrier, expense: S
  // or N for checked, + or - for enabled. "N-S+N-N+" is kind 1: supplier checked and expense free
  // to check, the other two locked. Its range runs from 22 to 23, so it covers the expense
  // creditor even while that box is unchecked.
  const struct {
    int Tipo;
    const char *Caption, *Rotulo, *Papeis, *Titulo;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {0, "Seleção de Impressão de Clientes:", "Cliente Inicial:", "S-N-N-N-", "Relação de Clientes",
       {"CodigoInicial=20", "CodigoFinal=21", "FlagCliente='S'", "FlagFornecedor='N'", "FlagTransportadora='N'",
        "FlagDespesa='N'"}},
      {1, "Seleção de Impressão de Fornecedores/Despesas:", "Entidade Inicial:", "N-S+N-N+", "Relação de Fornecedores",
       {"CodigoInicial=22", "CodigoFinal=23", "FlagCliente='N'", "FlagFornecedor='S'", "FlagTransportadora='N'",
        "FlagDespesa='N'"}},
      {2, "Seleção de Impressão de Transportadoras:", "Transportadora Inicial:", "N+N+S-N+",
       "Relação de Transportadoras",
       {"CodigoInicial=24", "CodigoFinal=24", "FlagCliente='N'", "FlagFornecedor='N'", "FlagTransportadora='S'",
        "FlagDespesa='N'"}},
      {3, "Seleção de Impressão de Entidades:", "Entidade Inicial:", "S+S+S+S+", "Relação de Entidades",
       {"CodigoInicial=20", "CodigoFinal=24", "FlagCliente='S'", "FlagFornecedor='S'", "FlagTransportadora='S'",
        "FlagDespesa='S'"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TSelConsultaEntidades F(nullptr, C.Tipo, false);
    F.AplicaDireitos();
    F.Show();
    EXPECT_EQ(F.Caption(), C.Caption);
    EXPECT_EQ(dynamic_cast<TLabel*>(F.FindComponent("LbInicial"))->Caption(), C.Rotulo);
    std::string Papeis;
    for (TKvCheckBox* B : {F.CkCliente, F.CkFornecedor, F.CkTransportadora, F.CkDespesa})
      Papeis += std::string(B->Checked() ? "S" : "N") + (B->Enabled() ? "+" : "-");
    EXPECT_EQ(Papeis, C.Papeis);
    // "CodigoInicial=" has 14 characters, so substr(14) leaves the code alone, such as "20", which
    // the form must already propose when it opens.
    EXPECT_EQ(F.DBLCInicial->Edit()->Text(), C.Linhas[0].substr(14));
    F.DBLCConfiguracao->AtribuiText("7");
    const TChamada Chamada = Imprime(F);
    EXPECT_EQ(Chamada.Layout, 77);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    // The lines are compared in order: company and group, then the range and roles of the kind,
    // then the filters at rest. There a zero key means no filter, the CEP range spans everything,
    // and an empty date is written as 30.12.1899, the zero day of TDateTime.
    std::vector<std::string> Esperadas{"FK_Empresas=1", "FK_GrupoEmpresas=1"};
    Esperadas.insert(Esperadas.end(), C.Linhas.begin(), C.Linhas.end());
    for (const char* L :
         {"PessoaJuridica='S'", "PessoaFisica='S'", "iFK_Paises=0", "iFK_Situacao=0", "iFK_Bloqueio=0",
          "iFK_Conceito=0", "iFK_Estado=0", "iFK_Regiao=0", "iCodigoMunicipio=0", "iFK_Vendedor=0",
          "iFK_FormaConhecimento=0", "CepInicial='00000-000'", "CepFinal='99999-999'", "dCadInicial='30.12.1899'",
          "dCadFinal='30.12.1899'", "iFK_GrupoClientes=0", "iFK_GrupoFornecedores=0"})
      Esperadas.push_back(L);
    EXPECT_EQ(Chamada.Linhas, Esperadas);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

// The filters chosen, each in its line and form; the group goes to the
// suppliers' line outside the customers' list; the person kind.
TEST_F(ListasEntidades, FiltrosEscolhidos) {
  // The cities offered come from this separate database. SAO PAULO has two postal codes under one
  // municipality code, and CAMPINAS must resolve to 3509502.
  Sessao.ConfiguraCorreio({
      "create table CEPS (CEP varchar(8) not null primary key, TIPOLOGRADOURO varchar(20), LOGRADOURO varchar(100),"
      " BAIRRO varchar(60), CIDADE varchar(60), UF varchar(2), CODIGOIBGE integer)",
      "insert into CEPS values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'SAO PAULO', 'SP', 3550308)",
      "insert into CEPS values ('01310200', 'Avenida', 'Paulista', 'Bela Vista', 'SAO PAULO', 'SP', 3550308)",
      "insert into CEPS values ('13010000', 'Rua', 'Barao', 'Centro', 'CAMPINAS', 'SP', 3509502)",
  });
  // The third argument turns the same form into an export: caption and button text change, while
  // the title and the lines keep the form used for printing.
  TSelConsultaEntidades F(nullptr, 1, true);
  F.AplicaDireitos();
  F.Show();
  EXPECT_EQ(F.Caption(), "Seleção de Entidades para Exportação");
  EXPECT_EQ(F.BtnImprime->Caption(), "&Exporta");
  EXPECT_TRUE(F.Exportacao);
  EXPECT_EQ(F.DBLCGrupo->EditAssociado()->Text(), "Todos os Grupos");
  F.CkDespesa->SetChecked(true);
  F.RGPessoa->AtribuiItemIndex(1);
  // Code 6 is typed and key 61 is expected in iFK_GrupoFornecedores, while iFK_GrupoClientes stays
  // at 0.
  F.DBLCGrupo->AtribuiText("6");
  F.DBLCCidade->AtribuiText("CAMPINAS");
  // Only the start of the CEP range is filled in, so the end must keep its default of 99999-999.
  F.EdCepInicial->SetText("13000-000");
  // Typed as day/month/year with slashes and expected in the lines with dots: 01/02/2026 becomes
  // 01.02.2026.
  F.EdCadInicial->SetText("01/02/2026");
  F.EdCadFinal->SetText("28/02/2026");
  F.DBLCConfiguracao->AtribuiText("7");
  const TChamada C = Imprime(F);
  EXPECT_EQ(C.Titulo, "Relação de Fornecedores");
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{
                          "FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=22", "CodigoFinal=23",
                          "FlagCliente='N'", "FlagFornecedor='S'", "FlagTransportadora='N'", "FlagDespesa='S'",
                          "PessoaJuridica='S'", "PessoaFisica='N'", "iFK_Paises=0", "iFK_Situacao=0",
                          "iFK_Bloqueio=0", "iFK_Conceito=0", "iFK_Estado=0", "iFK_Regiao=0",
                          "iCodigoMunicipio=3509502", "iFK_Vendedor=0", "iFK_FormaConhecimento=0",
                          "CepInicial='13000-000'", "CepFinal='99999-999'", "dCadInicial='01.02.2026'",
                          "dCadFinal='28.02.2026'", "iFK_GrupoClientes=0", "iFK_GrupoFornecedores=61"}));
}

// Kind 3 with no role box refuses; so does a missing layout.
TEST_F(ListasEntidades, ExigeUmAtributoEOLayout) {
  TSelConsultaEntidades F(nullptr, 3, false);
  F.AplicaDireitos();
  F.Show();
  for (TKvCheckBox* B : {F.CkCliente, F.CkFornecedor, F.CkTransportadora, F.CkDespesa}) B->SetChecked(false);
  // The layout is filled in so that the missing role is the only reason left to refuse. Further
  // down the two are swapped.
  F.DBLCConfiguracao->AtribuiText("7");
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Roteiro.Textos().front(), "Deve ser selecionado pelo menos um Atributo.");
  F.CkTransportadora->SetChecked(true);
  F.DBLCConfiguracao->AtribuiText("");
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  // The list of messages accumulates, so 2 means that the missing layout added one message of its
  // own.
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

// The references' list: the first and last reference, the title's codes
// with six digits.
TEST_F(ListasEntidades, ReferenciasComerciais) {
  std::string Visto;
  // The hook is set inside the handler because the catalogue creates the form and the test has no
  // other moment to reach it before it closes.
  Janelas.QuandoAbrir([&Visto](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
    Visto = F.Caption() + "; ";
    F.Imprime = [&Visto](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      Visto += std::to_string(L) + " " + T;
      for (const std::string& Linha : P) Visto += " " + Linha;
    };
    F.DBLCConfiguracao->AtribuiText("8");
    F.BtnImprime->Click();
    F.Close();
  });
  AbreRotina("AbreSelConsultaReferencia", nullptr, {});
  // Only the title pads the codes: 3 and 41 become 000003 and 000041 there, while the parameter
  // lines carry them as plain numbers. Code 8 was typed and layout key 78 arrives.
  EXPECT_EQ(Visto, "Seleção Consulta Referencia Comercial; 78 Relação de Referência Comercial - Codigos de:000003 ate:"
                   "000041 FK_Empresas=1 FK_GrupoEmpresas=1 CodigoInicial=3 CodigoFinal=41");
}

// The routines answering through out-parameters and the lists open through
// the catalogue.
TEST_F(ListasEntidades, AbertosPeloCatalogo) {
  std::string Abertos;
  // One handler for each of the five openings below. An opening added to this test needs one more
  // here.
  for (int I = 0; I < 5; ++I)
    Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
      Abertos += F.Caption() + "; ";
      F.Close();
    });
  // The values are the kind and the export flag: {2, 0} prints carriers, while {0, 1} further down
  // opens the export caption.
  AbreRotina("AbreSelConsultaEntidades", nullptr, {2, 0});
  AbreRotina("AbrePesqEntidadeCnpjCpf", nullptr, {TValorAbertura::DeTexto("T")});
  AbreRotina("AbreManEnderecosEntidade", nullptr, {21, TValorAbertura::DeTexto("F")});
  AbreRotina("AbreSelConsultaEntidades", nullptr, {0, 1});
  // The customers' print button names the routine with no kind.
  AbreRotinaNomeada("AbreSelConsultaEntidades", nullptr, 0);
  // The last caption is that of the customers' list: opened by name without a kind, the routine
  // falls back to kind 0 and to printing.
  EXPECT_EQ(Abertos, "Seleção de Impressão de Transportadoras:; Pesquisa Entidade Pelo Cnpj/Cpf; Endereços do Cliente; "
                     "Seleção de Entidades para Exportação; Seleção de Impressão de Clientes:; ");
  // These are only looked up in the catalogue, not opened, so the check covers their registration
  // and nothing of what they show.
  for (const char* Nome : {"AbreConsultaDadosReceitaFederal", "AbreSelConsultaReferencia"})
    EXPECT_TRUE(RotinaDisponivel(Nome)) << Nome;
}

}  // namespace
