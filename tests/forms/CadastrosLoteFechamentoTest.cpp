// The registrations of inventory closing dates, product lots and serial
// numbers over a real database, driven through their controls: a closing
// date repeated in its company refused, accepted in another, an unchanged
// date saved again; a lot number repeated for its variant refused (trimmed),
// accepted for another variant, a pre-filled lot answering its key; a
// serial number repeated for its variant refused, registered again for
// another.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 2 with a closing on 31/03/2027; company 1 with one on 28/02/2027.
// Variants X (71) and Y (72) under lot control, S (73) under serial control;
// lot A1 of X; serial N1 of S.
const std::vector<std::string> CadastroLotes{
    "insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
    "insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA, OBSERVACAO) values (81, 2, '2027-03-31', 'OUTRA')",
    "insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA, OBSERVACAO) values (82, 1, '2027-02-28', 'FEV')",
    "alter sequence G_FECHAMENTOINVENTARIO restart with 100",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE) values (61, 1, 'X', 'PRODUTO X', 'S', 'S', 1, 5,"
    " 'S', 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE) values (62, 1, 'Y', 'PRODUTO Y', 'S', 'S', 1, 5,"
    " 'S', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE) values (63, 1, 'S', 'PRODUTO S', 'S', 'S', 1, 5,"
    " 'N', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (71, 61, 'X', 'PRODUTO X', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (72, 62, 'Y', 'PRODUTO Y', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (73, 63, 'S', 'PRODUTO S', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (91, 1, 71, 'A1')",
    "alter sequence G_LOTEPRODUTO restart with 200",
    "insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (95, 1, 73, 'N1', 'ID1', 'S')",
    "alter sequence G_NUMEROSERIEPRODUTO restart with 300"};

class CadastrosLoteFechamento : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroLotes);
    RecarregaConfiguracaoLoja();
  }
  void Abre(const char* Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    Tela.reset(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { Driver::Clica(Controle(Botao)); }
  void Digita(const std::string& Nome, const std::string& Texto, const std::string& Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// 31/03 is company 2's closing, not company 1's: saved for company 1, then
// refused there when typed again; the record's observation changed keeps
// its own date.
TEST_F(CadastrosLoteFechamento, DataDeFechamentoUnicaNaEmpresa) {
  Abre("TCadFechamentoInventario");
  Clica("BtnInclue");
  size_t Antes = Roteiro.Textos().size();
  Digita("DbEDData", "31/03/2027", "DbECObservacao");
  Digita("DbECObservacao", "MARÇO", "DbEDData");
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || list(FK_EMPRESAS || ':' || OBSERVACAO) from FECHAMENTOINVENTARIO"
                         " where DATA = '2027-03-31'"),
            "2 2:OUTRA,1:MARÇO");

  Clica("BtnInclue");
  Antes = Roteiro.Textos().size();
  Digita("DbEDData", "28/02/2027", "DbECObservacao");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Fechamento já cadastrado"});
  Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Fechamento já cadastrado"});
  EXPECT_EQ(Sessao.Valor("select count(*) from FECHAMENTOINVENTARIO where FK_EMPRESAS = 1"), "2");
  Clica("BtnCancela");

  Tela->Barra().VaiParaRegistro(82, true);
  Clica("BtnAltera");
  Antes = Roteiro.Textos().size();
  Digita("DbECObservacao", "FEVEREIRO", "DbEDData");
  Tela->FocusControl(&Controle("DbECObservacao"));
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select OBSERVACAO from FECHAMENTOINVENTARIO where PK = 82"), "FEVEREIRO");
}

// "A1 " for X is A1 again; "A1" for Y is a lot of its own; the aggregation
// code keeps its letters and digits.
TEST_F(CadastrosLoteFechamento, NumeroDoLoteUnicoPorProduto) {
  Abre("TCadLoteProduto");
  Clica("BtnInclue");
  Digita("DBLCFK_GradeProduto", "Y", "DBEDNumero");
  Digita("DBEDNumero", "A1", "DBEDCodigoAgregacao");
  Digita("DBEDCodigoAgregacao", "12.345-6/7", "DBEDObservacao");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || ':' || FK_GRADEPRODUTO || ':' || NUMERO || ':' ||"
                         " coalesce(CODIGOAGREGACAO, '-') from LOTEPRODUTO where PK <> 91"),
            "1:72:A1:1234567");

  Clica("BtnInclue");
  Digita("DBLCFK_GradeProduto", "X", "DBEDNumero");
  Antes = Roteiro.Textos().size();
  Digita("DBEDNumero", "A1 ", "DBEDFabricacao");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Lote já existe para este produto."});
  Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Lote já existe para este produto."});
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTEPRODUTO"), "2");
}

// Opened for variant Y the form starts its lot, and the save closes it
// answering the new lot's key.
TEST_F(CadastrosLoteFechamento, LotePreenchidoRespondeSuaChave) {
  Janelas.QuandoAbrir([this](TCustomForm& Form) {
    auto& T = dynamic_cast<TTelaGenerica&>(Form);
    EXPECT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(T.DataSet().FieldByName("FK_GradeProduto").AsInteger(), 72);
    auto* Numero = Driver::Procura<TWinControl>(T, "DBEDNumero");
    ASSERT_NE(Numero, nullptr);
    EXPECT_EQ(T.ActiveControl(), Numero);
    Driver::Digita("L9");
    T.FocusControl(Driver::Procura<TWinControl>(T, "DBEDValidade"));
    Driver::Clica(*Driver::Procura<TWinControl>(T, "BtnGrava"));
    EXPECT_TRUE(Form.ModalResult() != 0 || !Form.Visible());
  });
  const int Chave = AbreRotinaNomeada("AbreCadLoteProduto", nullptr, {0, 72});
  EXPECT_EQ(std::to_string(Chave), Sessao.Valor("select PK from LOTEPRODUTO where NUMERO = 'L9'"));
  EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || ':' || FK_GRADEPRODUTO from LOTEPRODUTO where NUMERO = 'L9'"), "1:72");
}

// N1 of S refused for S, registered for Y; a new serial number is active.
TEST_F(CadastrosLoteFechamento, NumeroDeSerieUnicoPorProduto) {
  Abre("TCadNumeroSerieProduto");
  Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("Ativo").AsString(), "S");
  Digita("DBLCFK_GradeProduto", "Y", "DBEDNumeroSerie");
  Digita("DBEDNumeroSerie", "N1", "DBEDIdentificador");
  Digita("DBEDIdentificador", "ID2", "DBEDNumeroSerie");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select list(FK_GRADEPRODUTO || ':' || trim(NUMEROSERIE) || ':' || ATIVO || ':' ||"
                         " FK_EMPRESAS) from (select * from NUMEROSERIEPRODUTO order by PK)"),
            "73:N1:S:1,72:N1:S:1");

  Clica("BtnInclue");
  Digita("DBLCFK_GradeProduto", "S", "DBEDIdentificador");
  Digita("DBEDIdentificador", "ID3", "DBEDNumeroSerie");
  Antes = Roteiro.Textos().size();
  Digita("DBEDNumeroSerie", " N1", "DBEDIdentificador");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Lote já existe para este produto."});
  Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Lote já existe para este produto."});
  EXPECT_EQ(Sessao.Valor("select count(*) from NUMEROSERIEPRODUTO"), "2");
}

}  // namespace
