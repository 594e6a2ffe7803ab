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

class DialogosCliente : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(Clientes); }
  std::string Enderecos(int Entidade) {
    std::string R;
    for (const auto& L : Sessao.Linhas("select PK, FK_TIPOENDERECOS, ENDERECO from ENTIDADESENDERECOS"
                                       " where FK_ENTIDADES = " + std::to_string(Entidade) + " order by PK"))
      R += (L.at(0) == "null" ? "novo" : L.at(0)) + " " + L.at(1) + " " + L.at(2) + "; ";
    return R;
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(DialogosCliente, AtualizacaoPreencheOsGruposDoCliente) {
  TAtualizacaoCadCliente Form(nullptr);
  ASSERT_TRUE(Form.Carrega(20));
  // A person: no residential address yet, the lowest delivery key, its e-mail.
  EXPECT_EQ(Form.Principal.cds.FieldByName("PK").AsInteger(), 0);
  EXPECT_EQ(Form.Principal.Grupo->Caption(), "Endereço Residencial");
  EXPECT_EQ(Form.Cobranca.cds.FieldByName("ENDERECO").AsString(), "RUA COBRANCA");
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
  Form.cdsEntidades.FieldByName("NOMEREDUZIDO").SetAsString("MARIA S");
  Form.Principal.cds.FieldByName("ENDERECO").SetAsString("RUA DA CASA");
  Form.Principal.cds.FieldByName("CEP").SetAsString("13010-001");
  Form.Cobranca.cds.FieldByName("ENDERECO").SetAsString("");
  Form.Entrega.cds.FieldByName("NUMERO").SetAsString("70");
  Form.cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString("nova@exemplo.com.br");
  ASSERT_TRUE(Form.Confirma()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().front());
  EXPECT_EQ(Form.ModalResult(), mrOk);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOS, ENDERECO, CEP from ENTIDADESENDERECOS where FK_ENTIDADES = 20"
                          " order by FK_TIPOENDERECOS, PK"),
            (TLinhas{{"1", "RUA DA CASA", "13010-001"}, {"4", "RUA SETE", "13010-000"}, {"4", "RUA NOVE", "13010-000"}}));
  EXPECT_EQ(Sessao.Valor("select NUMERO from ENTIDADESENDERECOS where PK = 7"), "70");
  EXPECT_EQ(Sessao.Valor("select NUMERO from ENTIDADESENDERECOS where PK = 9"), "9");
  EXPECT_EQ(Sessao.Valor("select NOMEREDUZIDO from ENTIDADES where PK = 20"), "MARIA S");
  EXPECT_EQ(Sessao.Linhas("select PK, ENDERECOINTERNET, EMISSAONFE from ENTIDADESINTERNET where FK_ENTIDADES = 20"),
            (TLinhas{{"30", "nova@exemplo.com.br", "S"}}));
}

// A customer without an NF-e e-mail gets one of type 1; an emptied one is deleted.
TEST_F(DialogosCliente, AtualizacaoEmailNovoEApagado) {
  {
    TAtualizacaoCadCliente Form(nullptr);
    ASSERT_TRUE(Form.Carrega(21));
    Form.cdsEmail.FieldByName("ENDERECOINTERNET").SetAsString("nfe@comercio.com.br");
    ASSERT_TRUE(Form.Confirma());
  }
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE, FINANCEIRO"
                          " from ENTIDADESINTERNET where FK_ENTIDADES = 21"),
            (TLinhas{{"1", "nfe@comercio.com.br", "S", "N"}}));
  {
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
  Form.Principal.cds.FieldByName("ENDERECO").SetAsString("");
  EXPECT_FALSE(Form.Confirma());
  EXPECT_FALSE(Roteiro.Textos().empty());
  Form.BtnCancela->Click();
  EXPECT_EQ(Form.ModalResult(), mrCancel);
  EXPECT_EQ(Enderecos(21), "10 2 AV COMERCIAL; 11 6 RUA SERVICO; ");
  EXPECT_EQ(Sessao.Valor("select NOMEREDUZIDO from ENTIDADES where PK = 21"), "COMERCIO");
}

class PerfilCliente : public DialogosCliente {
protected:
  void SetUp() override {
    DialogosCliente::SetUp();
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
  TPerfilCliente Form(nullptr, 20);
  EXPECT_TRUE(Form.CkConsolidado->Visible());
  EXPECT_FALSE(Form.PnSelecao->Enabled());
  EXPECT_TRUE(Form.PnResultado->Enabled());
  EXPECT_EQ(Form.EdChequesDevolvidos->Text(), "2");
  EXPECT_EQ(Form.EdChequesNaoQuitados->Text(), "1");
  EXPECT_EQ(Form.EdValorChequesNaoQuitados->Text(), "100,00");
  EXPECT_EQ(Form.EdTitulosPendentes->Text(), "1");
  EXPECT_EQ(Form.EdValorTitulosPendentes->Text(), "1.234,50");
  // The company's own purchases, newest first; 730 days ago is left out.
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 2);
  EXPECT_EQ(Form.cdsHistoricoCompras.FieldByName("VALOR").AsCurrency(), Currency(100));
  EXPECT_EQ(Form.EdMediaCompras->Text(), "75,00");

  // "Nova Pesquisa", then the whole group.
  Form.BtnNovaPesquisa->Click();
  EXPECT_FALSE(Form.cdsHistoricoCompras.Active());
  EXPECT_TRUE(Form.PnSelecao->Enabled());
  EXPECT_FALSE(Form.PnResultado->Enabled());
  EXPECT_EQ(Form.EdMediaCompras->Text(), "");
  Form.CkConsolidado->SetChecked(true);
  Form.BtnPesquisa->Click();
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 3);
  EXPECT_EQ(Form.EdMediaCompras->Text(), "60,00");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Both open through the catalogue with the customer's key.
TEST_F(PerfilCliente, AbertosPeloCatalogo) {
  std::string Abertos;
  Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
    Abertos += F.Caption() + " " + dynamic_cast<TPerfilCliente&>(F).EdChequesDevolvidos->Text() + "; ";
    F.Close();
  });
  Janelas.QuandoAbrir([&Abertos](TCustomForm& F) {
    Abertos += F.Caption() + " " + dynamic_cast<TAtualizacaoCadCliente&>(F).cdsEntidades.FieldByName("NOME").AsString();
    F.Close();
  });
  AbreRotina("AbrePerfilCliente", nullptr, {20});
  AbreRotina("AbreAtualizacaoCadCliente", nullptr, {21});
  EXPECT_EQ(Abertos, "Perfil Cliente 2; Atualização Dados Cliente COMERCIO LTDA");
}

TEST_F(PerfilCliente, SemComprasNemMedia) {
  TPerfilCliente Form(nullptr, 21);
  EXPECT_EQ(Form.cdsHistoricoCompras.RecordCount(), 0);
  EXPECT_FALSE(Form.MediaCompras());
  EXPECT_EQ(Form.EdMediaCompras->Text(), "");
  EXPECT_EQ(Form.EdChequesDevolvidos->Text(), "0");
}

TEST_F(PerfilCliente, PesquisaExigeOCliente) {
  TPerfilCliente Form(nullptr, 0);
  Form.Show();
  Form.BtnPesquisa->Click();
  EXPECT_FALSE(Form.cdsPerfilCliente.Active());
  EXPECT_TRUE(Form.PnSelecao->Enabled());
  EXPECT_FALSE(Roteiro.Textos().empty());
}

// The addresses of each kind letter; the one selected comes back filled.
TEST_F(DialogosCliente, EnderecosPorTipo) {
  const struct {
    int Entidade;
    const char* Tipo;
    const char* Enderecos;
  } Casos[] = {
      {20, "E", "RUA SETE RUA NOVE "}, {20, "F", ""},          {21, "F", "AV COMERCIAL "},
      {21, "S", "RUA SERVICO "},       {21, "X", ""},          {20, "S", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + C.Tipo);
    TManEnderecosEntidade Form(nullptr, C.Entidade, C.Tipo);
    Form.Carrega();
    std::string Lidos;
    for (Form.cdsEnderecoEntidade.First(); !Form.cdsEnderecoEntidade.Eof(); Form.cdsEnderecoEntidade.Next())
      Lidos += Form.cdsEnderecoEntidade.FieldByName("ENDERECO").AsString() + " ";
    EXPECT_EQ(Lidos, C.Enderecos);
    EXPECT_EQ(Form.BtnSeleciona->Enabled(), *C.Enderecos != 0);
  }
}

TEST_F(DialogosCliente, EnderecoSelecionadoOuVazio) {
  // Selected by a double click on the grid.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    ASSERT_EQ(F.Name(), "ManEnderecosEntidade");
    auto& Form = dynamic_cast<TManEnderecosEntidade&>(F);
    EXPECT_EQ(Form.FindComponent("BtnExclui"), nullptr);
    Form.GrdEnderecos->OnDblClick(Form.GrdEnderecos);
  });
  TRecEnderecoEntidade R;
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
  Form.BtnInclui->Click();
  EXPECT_FALSE(Form.BtnSeleciona->Enabled());
  // The required fields refuse the save.
  EXPECT_FALSE(Form.Grava());
  EXPECT_FALSE(Roteiro.Textos().empty());
  TClientDataSet& D = Form.cdsEnderecoEntidade;
  D.FieldByName("FK_TIPOENDERECOS").SetAsInteger(5);
  D.FieldByName("CEP").SetAsString("13010-002");
  D.FieldByName("ENDERECO").SetAsString("RUA RETIRADA");
  D.FieldByName("BAIRRO").SetAsString("CENTRO");
  D.FieldByName("CIDADE").SetAsString("CAMPINAS");
  ASSERT_TRUE(Form.Grava());
  EXPECT_EQ(D.FieldByName("ENDERECO").AsString(), "RUA RETIRADA");
  EXPECT_NE(D.FieldByName("PK").AsInteger(), 0);
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from ENTIDADESENDERECOS where ENDERECO = 'RUA RETIRADA'"), "20");
  EXPECT_TRUE(Form.BtnSeleciona->Enabled());
  TManEnderecosEntidade Residencial(nullptr, 21, "F");
  EXPECT_TRUE(Residencial.DbECnpj->ReadOnly());
}

TEST(EnderecosSemDireito, NadaMostradoEFalso) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  Sessao.Executa(Clientes);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TRecEnderecoEntidade R;
  R.Endereco = "antes";
  EXPECT_FALSE(AbreManEnderecosEntidade(nullptr, 21, "F", R));
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  EXPECT_EQ(R.Endereco, "");
}

}  // namespace
