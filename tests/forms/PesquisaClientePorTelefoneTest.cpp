// The customer search by telephone over the server: the list filtered by the
// beginning of the number without area code, a complete number opening its
// only customer or a new one with the number's telephone, the text search
// taken literally, Esc back to the search and out, and a customer registered
// with its rows found by the next search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/balcao/PesquisaClientePorTelefone.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Customers ANA (501) and BRUNO (502) and the non-customer FORNECEDOR (503) have telephones
// beginning with 98765 under area codes 11 or 21, so a search by those digits must tell them apart
// by the CLIENTE flag and the later digits. Tela is the last member and so is destroyed first,
// while the session, the driver and the script it works over still exist.
class PesquisaClienteTelefone : public ::testing::Test {
protected:
  void SetUp() override {
    // The two addresses differ by the quote alone: D''AVILA is SQL's doubled quote and is stored
    // as RUA D'AVILA, next to RUA DAVILA. The literal text search depends on that pair.
    // CLIENTEDEFAULTJURIDICO starts at 'N', so a new customer opens as a natural person unless a
    // test changes the row.
    Sessao.Executa(
        {"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS)"
         " values (501, 501, 'Ana Souza', 'ANA', 'S', 'N', 1)",
         "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS)"
         " values (502, 502, 'BRUNO LIMA', 'BRUNO', 'S', 'N', 1)",
         "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS)"
         " values (503, 503, 'FORNECEDOR', 'FORN', 'N', 'S', 1)",
         "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (601, 501, 4, '(11)98765-4321')",
         "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (602, 502, 4, '(21)98765-1111')",
         "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (603, 503, 4, '(11)98765-2222')",
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CEP)"
         " values (701, 501, 2, 'RUA D''AVILA', '10', 'CENTRO', '01000-000')",
         "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CEP)"
         " values (702, 502, 2, 'RUA DAVILA', '20', 'CENTRO', '01000-000')",
         "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CLIENTEDEFAULTJURIDICO) values (1, 1, 'N')"
         " matching (FK_EMPRESAS)"});
    // The settings row was written by SQL, behind the program's back, so it is reloaded before a
    // form is opened. A test that updates the row has to do the same.
    RecarregaConfiguracaoLoja();
  }
  // Can be called again in one test: the new form is built first, then the assignment destroys the
  // previous one, so pointers and references into the old form end here. A failed ASSERT leaves
  // this helper but not the calling test.
  void Abre() {
    Tela = std::make_unique<TPesquisaClientePorTelefone>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Carrega();
    Tela->Show();
  }
  // Keys go to the focused control, hence the focus first. Text already in the field stays:
  // "98765" followed by a second call with "1" searches for 987651.
  void Digita(const char* Nome, const std::string& Texto) {
    Tela->FocusControl(&ControleDoForm(*Tela, Nome));
    Driver::Digita(Texto);
  }
  // Returns the names in the dataset's own order, which the tests compare as well, and an empty
  // vector when nothing is listed. It moves the form's live cursor and puts it back on the first
  // row afterwards.
  std::vector<std::string> Listados() {
    std::vector<std::string> Nomes;
    TClientDataSet& D = Tela->cdsTelefonesPesquisa;
    for (D.First(); !D.Eof(); D.Next()) Nomes.push_back(D.FieldByName("NOMEREDUZIDO").AsString());
    D.First();
    return Nomes;
  }
  // The component is looked up before Ficha() is called, because Ficha() dereferences the result
  // of the same lookup. The customer's card counts as open when its tab is visible.
  bool NaFichaDoCliente() { return Tela->FindComponent("TabCliente") && Ficha().TabVisible(); }
  TTabSheet& Ficha() { return dynamic_cast<TTabSheet&>(*Tela->FindComponent("TabCliente")); }
  std::string Campo(TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome).AsString(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TPesquisaClientePorTelefone> Tela;
};

TEST_F(PesquisaClienteTelefone, InicioDoNumeroListaSemAbrirFicha) {
  Abre();
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA", "BRUNO"}));
  Digita("ECTelefonePesquisa", "98765");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA", "BRUNO"}));
  EXPECT_FALSE(NaFichaDoCliente());
  // The field now holds 987651, which 98765-1111 begins with and 98765-4321 does not. One customer
  // is left, yet the card stays closed because six digits are not a complete number.
  Digita("ECTelefonePesquisa", "1");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"BRUNO"}));
  EXPECT_FALSE(NaFichaDoCliente());
}

// Nine digits with one match open that customer with the focus on
// "&Confirma": Enter answers its key.
TEST_F(PesquisaClienteTelefone, NumeroCompletoAbreOClienteEEnterConfirma) {
  Abre();
  Digita("ECTelefonePesquisa", "987654321");
  ASSERT_TRUE(NaFichaDoCliente());
  EXPECT_EQ(Campo(Tela->cdsClientes, "PK"), "501");
  EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("BtnConfirma"));
  // Enter acts on the focused button, so this step relies on the focus checked just above.
  Driver::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Tela->Resposta(), 501);
  // No message may have been shown on the way; on failure the texts recorded by the script are
  // printed.
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
}

TEST_F(PesquisaClienteTelefone, NumeroSemClienteAbreUmNovo) {
  struct TCaso {
    std::string Digitado, Juridico, Telefone, TipoTelefone, TipoEndereco;
  };
  // Without ANA's row nobody has 98765-4321 any more; 3333-4444 is in none of the rows from the
  // start.
  Sessao.Executa({"delete from ENTIDADESTELEFONE where PK = 601"});
  // Nine digits give telephone type 4 and no space after the empty area code; eight digits give a
  // space there, so both texts are 14 characters long. With eight digits the type follows the
  // person kind, 1 for 'N' and 2 for 'S', and so does the address type.
  const std::vector<TCaso> Casos{{"987654321", "N", "(  )98765-4321", "4", "1"},
                                 {"33334444", "N", "(  ) 3333-4444", "1", "1"},
                                 {"33334444", "S", "(  ) 3333-4444", "2", "2"}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Digitado + " " + C.Juridico);
    // The setting is changed and reloaded before the form opens, since the new customer takes its
    // person kind from it.
    Sessao.Executa({"update CONFIGURACAOLOJA set CLIENTEDEFAULTJURIDICO = '" + C.Juridico + "'"});
    RecarregaConfiguracaoLoja();
    Abre();
    Digita("ECTelefonePesquisa", C.Digitado);
    ASSERT_TRUE(NaFichaDoCliente());
    // The record is still being inserted and is never confirmed, which is why the third case can
    // type the second case's number again and still get a new customer.
    EXPECT_EQ(Tela->cdsClientes.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Campo(Tela->cdsClientes, "PESSOAJURIDICA"), C.Juridico);
    EXPECT_EQ(Campo(Tela->cdsClientes, "CLIENTE"), "S");
    EXPECT_EQ(Campo(Tela->cdsClienteTelefone, "TELEFONE"), C.Telefone);
    EXPECT_EQ(Campo(Tela->cdsClienteTelefone, "FK_TIPOTELEFONE"), C.TipoTelefone);
    EXPECT_EQ(Campo(Tela->cdsClienteEndereco, "FK_TIPOENDERECOS"), C.TipoEndereco);
    EXPECT_EQ(Tela->ActiveControl(), Tela->FindComponent("DBETelefone"));
  }
}

TEST_F(PesquisaClienteTelefone, DoisClientesDoNumeroOuComDDDNaoAbremFicha) {
  // BRUNO now has the same nine digits as ANA under another area code. As area codes are ignored,
  // the complete number matches two customers and the choice stays with the list.
  Sessao.Executa({"insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE)"
                  " values (604, 502, 4, '(31)98765-4321')"});
  Abre();
  Digita("ECTelefonePesquisa", "987654321");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA", "BRUNO"}));
  EXPECT_FALSE(NaFichaDoCliente());
  // Pasted whole: typed digit by digit, its first eight would be a complete number of their own.
  dynamic_cast<TEdit&>(ControleDoForm(*Tela, "ECTelefonePesquisa")).SetText("11987654321");
  // The digits are exactly those of ANA's (11)98765-4321, but the search compares with the number
  // without its area code, so nothing matches and no new customer is begun either.
  EXPECT_TRUE(Listados().empty());
  EXPECT_FALSE(NaFichaDoCliente());
}

// A quote typed is a quote looked for, in the address or the name chosen.
TEST_F(PesquisaClienteTelefone, TextoProcuradoLiteralmente) {
  Abre();
  auto& Por = dynamic_cast<TComboBox&>(ControleDoForm(*Tela, "CBPesquisaPor"));
  // Lower-case text finds the upper-case name.
  Digita("ECTextoPesquisa", "bru");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"BRUNO"}));
  Por.SetItemIndex(1);
  // The handler is called by hand after the index is set in code. The checks that follow expect
  // the change of criterion to empty the text and bring the whole list back.
  if (Por.OnChange) Por.OnChange(&Por);
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "ECTextoPesquisa")).Text(), "");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA", "BRUNO"}));
  // Found in the middle of RUA D'AVILA. If the quote were dropped, "da" would also match RUA
  // DAVILA and BRUNO would be listed.
  Digita("ECTextoPesquisa", "d'a");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA"}));
  // The telephone typed after clears the text.
  Digita("ECTelefonePesquisa", "98765");
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "ECTextoPesquisa")).Text(), "");
  EXPECT_EQ(Listados(), (std::vector<std::string>{"ANA", "BRUNO"}));
}

TEST_F(PesquisaClienteTelefone, EscVoltaAPesquisaEDepoisSai) {
  Abre();
  Digita("ECTelefonePesquisa", "33334444");
  ASSERT_TRUE(NaFichaDoCliente());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(NaFichaDoCliente());
  // The first Esc drops the customer being inserted and closes its dataset, but leaves the form
  // open with no modal result; the second one cancels the form, and the answer 0 stands for no
  // customer.
  EXPECT_FALSE(Tela->cdsClientes.Active());
  EXPECT_EQ(Tela->ModalResult(), mrNone);
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Tela->ModalResult(), mrCancel);
  EXPECT_EQ(Tela->Resposta(), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where PK not in (501, 502, 503)"), "0");
}

// Registered with its address, telephone and e-mail, the customer is found
// by the next search of its number.
TEST_F(PesquisaClienteTelefone, NovoClienteGravadoEAchadoDepois) {
  Abre();
  Digita("ECTelefonePesquisa", "33334444");
  ASSERT_TRUE(NaFichaDoCliente());
  DigitaESai(*Tela, "DBENome", "Joao da Silva", "DBEEndereco");
  // The short name was not typed: it is filled from the name, in upper case, once the name field
  // is left.
  EXPECT_EQ(Campo(Tela->cdsClientes, "NOMEREDUZIDO"), "JOAO DA SILVA");
  DigitaESai(*Tela, "DBEEndereco", "Rua Nova", "DBENumero");
  DigitaESai(*Tela, "DBENumero", "5", "ECEmail");
  DigitaESai(*Tela, "ECEmail", "Joao@Exemplo.com.br", "BtnConfirma");
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  ASSERT_EQ(Tela->ModalResult(), mrOk);
  // The key is copied now because the second Abre() destroys the form that answered it.
  const int Novo = Tela->Resposta();
  ASSERT_NE(Novo, 0);
  const std::string Chave = std::to_string(Novo);
  // Besides what was typed, the row must carry values the user never entered, such as the
  // situation, the credit concept, the block type and the country.
  EXPECT_EQ(Sessao.Linhas("select NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_SITUACAO, FK_TIPOCONCEITO,"
                          " FK_TIPOBLOQUEIO, FK_PAISES, SIMPLESNACIONAL from ENTIDADES where PK = " + Chave),
            (TLinhas{{"JOAO DA SILVA", "JOAO DA SILVA", "S", "N", "1", "2", "1", "1", "N"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOS, ENDERECO, NUMERO from ENTIDADESENDERECOS where FK_ENTIDADES = " +
                          Chave),
            (TLinhas{{"1", "RUA NOVA", "5"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOTELEFONE, TELEFONE from ENTIDADESTELEFONE where FK_ENTIDADES = " + Chave),
            (TLinhas{{"1", "(  ) 3333-4444"}}));
  // The e-mail is stored in lower case, unlike the name and the street, which are stored in upper
  // case.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOINTERNET, ENDERECOINTERNET from ENTIDADESINTERNET"
                          " where FK_ENTIDADES = " + Chave),
            (TLinhas{{"1", "joao@exemplo.com.br"}}));

  Abre();
  Digita("ECTelefonePesquisa", "33334444");
  ASSERT_TRUE(NaFichaDoCliente());
  // The stored key shows that the saved customer was opened and not another new one for the same
  // number.
  EXPECT_EQ(Campo(Tela->cdsClientes, "PK"), Chave);
  EXPECT_EQ(dynamic_cast<TEdit&>(ControleDoForm(*Tela, "ECEmail")).Text(), "joao@exemplo.com.br");
  Driver::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Tela->Resposta(), Novo);
}

// A customer without its name is not saved, the name focused; the person
// kind picked enables its box and clears the other's documents.
TEST_F(PesquisaClienteTelefone, ObrigatoriosEPessoa) {
  Abre();
  Digita("ECTelefonePesquisa", "33334444");
  ASSERT_TRUE(NaFichaDoCliente());
  DigitaESai(*Tela, "DBECPF", "11144477735", "DBERG");
  DigitaESai(*Tela, "DBERG", "123", "DBENome");
  // Both documents must be in place first, or finding them empty after the change of person would
  // prove nothing. The digits 11144477735 are kept with their punctuation.
  ASSERT_EQ(Campo(Tela->cdsClientes, "CPF"), "111.444.777-35");
  auto& Pessoa = dynamic_cast<TKvDbRadioGroup&>(ControleDoForm(*Tela, "DBRGPessoa"));
  // Button 1 is the company. The form opened with 'N', so this click really changes the kind.
  Driver::Clica(*Pessoa.Botao(1));
  Tela->FocusControl(&ControleDoForm(*Tela, "DBENome"));
  EXPECT_EQ(Campo(Tela->cdsClientes, "CPF"), "");
  EXPECT_EQ(Campo(Tela->cdsClientes, "RG"), "");
  EXPECT_TRUE(ControleDoForm(*Tela, "GrpPessoaJuridica").Enabled());
  EXPECT_FALSE(ControleDoForm(*Tela, "GrpPessoaFisica").Enabled());
  Driver::Clica(*Driver::Procura<TControl>(*Tela, "BtnConfirma"));
  // At least one message is required, whatever its wording; the count below then confirms that no
  // customer was stored.
  EXPECT_FALSE(Roteiro.Textos().empty());
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Tela->ActiveControl(), &ControleDoForm(*Tela, "DBENome"));
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES where PK not in (501, 502, 503)"), "0");
}

}  // namespace
