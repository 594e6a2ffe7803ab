// The product code tree on a real database: the next code of a level, the
// parent level of a code and the parent key the database keeps, the keys
// it gives to detail rows that arrive without one, and the reference rows a
// new product points to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 (group 1) codes with the mask XX.999.9999; company 2 has no
// mask; company 3 one fixed level of 6 digits; company 4 belongs to group 1
// and has no products of its own.
class CodigosProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Conexao = std::make_unique<TBancoTeste>(CopiaBancoModelo());
    Executa(Banco(), {
                         "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Sem Máscara')",
                         "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'Nível Único')",
                         "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (4, 4, 'Filial', 1)",
                         "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
                         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO)"
                         " values (1, 1, 1, 3, 'S')",
                         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO)"
                         " values (2, 1, 2, 4, 'N')",
                         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO)"
                         " values (3, 1, 3, 4, 'N')",
                         "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (2, 3, 'N')",
                         "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO)"
                         " values (4, 2, 1, 6, 'N')",
                     });
    for (const char* Codigo : {"01.", "01.002.", "01.002.0001", "01.002.0003", "01.005."}) Produto(1, Codigo);
    Produto(3, "000041");
  }

  TKvDataBase& Banco() { return Conexao->Banco; }

  int Produto(int Empresa, const std::string& Codigo, const char* Coluna = "FK_EMPRESAS") {
    const int Pk = ++UltimaChave;
    Executa(Banco(), {"insert into PRODUTOS (PK, " + std::string(Coluna) + ", CODIGOPRODUTO, DESCRICAO) values (" +
                      std::to_string(Pk) + ", " + std::to_string(Empresa) + ", '" + Codigo + "', 'Produto')"});
    return Pk;
  }

  int Chave(const std::string& Codigo) {
    return std::stoi(Linhas(Banco(), "select PK from PRODUTOS where CODIGOPRODUTO = :CODIGO", {TValor::Texto(Codigo)})
                         .at(0)
                         .at(0));
  }

  std::string Proximo(int Empresa, int Grupo, const std::string& Digitado) {
    return Linhas(Banco(), "select CRESULT from PROC_PROXIMOCODIGOPRODUTO(:EMPRESA, :GRUPO, :DIGITADO)",
                  {TValor::Inteiro32(Empresa), TValor::Inteiro32(Grupo), TValor::Texto(Digitado)})
        .at(0)
        .at(0);
  }

  std::string Pai(const std::string& Codigo, int Empresa, int Grupo) {
    return Linhas(Banco(), "select RESULT from PROC_PAICODIGOPRODUTO(:CODIGO, :EMPRESA, :GRUPO)",
                  {TValor::Texto(Codigo), TValor::Inteiro32(Empresa), TValor::Inteiro32(Grupo)})
        .at(0)
        .at(0);
  }

  std::string PaiGravado(const std::string& Codigo) {
    return Linhas(Banco(), "select FK_PRODUTONIVELPAI from PRODUTOS where CODIGOPRODUTO = :CODIGO", {TValor::Texto(Codigo)})
        .at(0)
        .at(0);
  }

  std::unique_ptr<TBancoTeste> Conexao;
  int UltimaChave = 100;
};

}  // namespace

TEST_F(CodigosProduto, ProximoCodigoDoNivel) {
  const struct {
    int Empresa;
    const char* Digitado;
    const char* Esperado;
  } Casos[] = {
      {1, "01.002.", "01.002.0004"},
      {1, "01.002.00  ", "01.002.0004"},  // what is typed in the level is ignored
      {1, "01.", "01.006."},
      {1, " 01.  ", "01.006."},
      {1, "01.007.", "01.007.0001"},
      {1, "02.", "02.001."},
      {1, "", "02."},
      {1, "01.002.0003.", "null"},  // beyond the mask's last level
      {2, "01.", "null"},           // no mask
      {3, "", "000042"},
      {3, "ABC", "000042"},
      {3, "000001", "000042"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " '" + C.Digitado + "'");
    EXPECT_EQ(Proximo(C.Empresa, 0, C.Digitado), C.Esperado);
  }
  Produto(1, "01.002.9999");
  EXPECT_EQ(Proximo(1, 0, "01.002."), "null");
  // A company of the group numbers within the group's products.
  Produto(1, "07.", "FK_GRUPOEMPRESAS");
  Produto(1, "07.010.", "FK_GRUPOEMPRESAS");
  EXPECT_EQ(Proximo(4, 1, "07."), "null");  // company 4 has no mask of its own nor of the group
  Executa(Banco(), {"update MASCARAPRODUTO set FK_GRUPOEMPRESAS = 1 where PK = 1"});
  EXPECT_EQ(Proximo(4, 1, "07."), "07.011.");
}

TEST_F(CodigosProduto, PaiDoCodigo) {
  const struct {
    const char* Codigo;
    const char* Pai;
  } Casos[] = {
      {"01.002.0003", "01.002."},
      {"01.002.0009", "01.002."},  // the parent need not know the child
      {"01.002.", "01."},
      {"01.002.   ", "01."},  // trailing blanks after its final "." make it a level
      {"01.", ""},
      {"01", ""},
      {"09.001.", ""},
      {"", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Pai(C.Codigo, 1, 0), *C.Pai ? std::to_string(Chave(C.Pai)) : "null");
  }
  EXPECT_EQ(Pai("01.002.0003", 2, 0), "null");  // another company's code tree

  // A company of the group finds the family stored under its group.
  const int Familia = Produto(1, "05.", "FK_GRUPOEMPRESAS");
  EXPECT_EQ(Pai("05.001.", 4, 1), std::to_string(Familia));
  EXPECT_EQ(Pai("05.001.", 4, 0), "null");
}

TEST_F(CodigosProduto, NivelPaiGravadoPeloBanco) {
  EXPECT_EQ(PaiGravado("01.002."), std::to_string(Chave("01.")));
  EXPECT_EQ(PaiGravado("01.002.0003"), std::to_string(Chave("01.002.")));
  EXPECT_EQ(PaiGravado("01."), "null");

  // A level inserted after its children adopts them.
  Produto(1, "03.004.0001");
  Produto(1, "03.004.");
  EXPECT_EQ(PaiGravado("03.004.0001"), std::to_string(Chave("03.004.")));
  EXPECT_EQ(PaiGravado("03.004."), "null");
  Produto(1, "03.");
  EXPECT_EQ(PaiGravado("03.004."), std::to_string(Chave("03.")));
  EXPECT_EQ(PaiGravado("03.004.0001"), std::to_string(Chave("03.004.")));

  // A changed code finds its new parent; the rows of a renamed level find theirs.
  Executa(Banco(), {"update PRODUTOS set CODIGOPRODUTO = '01.005.0001' where CODIGOPRODUTO = '01.002.0001'"});
  EXPECT_EQ(PaiGravado("01.005.0001"), std::to_string(Chave("01.005.")));
  Executa(Banco(), {"update PRODUTOS set CODIGOPRODUTO = '03.009.' where CODIGOPRODUTO = '03.004.'"});
  EXPECT_EQ(PaiGravado("03.004.0001"), "null");

  // The level list: every level with the code of its parent.
  EXPECT_EQ(Linhas(Banco(), "select N.CODIGOPRODUTO, P.CODIGOPRODUTO from PRODUTOS N"
                            " left join PRODUTOS P on P.PK = N.FK_PRODUTONIVELPAI"
                            " where N.CODIGOPRODUTO like '%.' order by N.CODIGOPRODUTO"),
            (TLinhas{{"01.", "null"}, {"01.002.", "01."}, {"01.005.", "01."}, {"03.", "null"}, {"03.009.", "03."}}));
}

TEST_F(CodigosProduto, ChavesDasLinhasSemChave) {
  const int Pk = Chave("01.002.0001");
  const std::string P = std::to_string(Pk);
  for (const std::string Tabela :
       {"PRECOVENDA", "FORNECEDORPRODUTO", "GRUPOPORPRODUTO", "COMPOSICAOPRODUTO", "CONVERSAOUNIDADEPRODUTO",
        "DOCUMENTOSPRODUTO", "FERRAMENTASPRODUTO", "PRODUTOSFCI", "FASESPRODUCAOPRODUTO", "MEDIDASPRODUTO",
        "DADOSPRODUTOEMPRESA", "PRODUTOSCOMBUSTIVEL", "MD_PRODUTOS", "INSUMOSPOSSIVEISBENEFICIAMENTO",
        "CLIENTEPRODUTO", "OPNOTAPRODUTO", "GRADEPRODUTO"}) {
    SCOPED_TRACE(Tabela);
    Executa(Banco(), {"insert into " + Tabela + " (FK_PRODUTOS) values (" + P + ")",
                      "insert into " + Tabela + " (FK_PRODUTOS) values (" + P + ")"});
    EXPECT_EQ(Linhas(Banco(), "select count(distinct PK) from " + Tabela + " where FK_PRODUTOS = " + P + " and PK > 0"),
              (TLinhas{{"2"}}));
  }
  Executa(Banco(), {"insert into GRADESPOSSIVEISPRODUTO (FK_PRODUTO) values (" + P + ")",
                    "insert into PRECOVENDAPORCLIENTE (FK_EMPRESAS) values (1)",
                    "insert into COMPOSICAOGRADEPRODUTO (FK_GRADEPRODUTO) values (null)",
                    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS) values (1)"});
  EXPECT_EQ(Linhas(Banco(), "select (select count(*) from GRADESPOSSIVEISPRODUTO where PK > 0),"
                            " (select count(*) from PRECOVENDAPORCLIENTE where PK > 0),"
                            " (select count(*) from COMPOSICAOGRADEPRODUTO where PK > 0),"
                            " (select count(*) from LANCAMENTOESTOQUE where PK > 0) from RDB$DATABASE"),
            (TLinhas{{"1", "1", "1", "1"}}));
  // An item written without the flag is active; a conversion keeps 8 decimals.
  EXPECT_EQ(Linhas(Banco(), "select distinct ATIVO from GRADEPRODUTO"), (TLinhas{{"S"}}));
  Executa(Banco(), {"update CONVERSAOUNIDADEPRODUTO set FATOR = 0.12345678"});
  EXPECT_EQ(Linhas(Banco(), "select distinct FATOR from CONVERSAOUNIDADEPRODUTO"), (TLinhas{{"0.12345678"}}));
}

// The rows the new-product defaults point to, with their codes.
TEST_F(CodigosProduto, LinhasDeReferencia) {
  const struct {
    const char* Tabela;
    const char* Chaves;
  } Casos[] = {
      {"TIPOPRODUTO where PK in (1, 5, 10)", "1:0;5:4;10:9;"},
      {"SITUACAOTRIBUTARIAICMS", "1:0;2:10;3:20;4:30;5:40;6:41;7:50;8:51;9:60;10:70;11:90;"},
      {"SITUACAOTRIBUTARIAIPI", "1:0;2:1;3:2;4:3;5:4;6:5;7:9;8:49;"},
      {"SITUACAOTRIBUTARIAPISCOFINS where PK in (1, 99)", "1:1;99:99;"},
      {"ORIGEMMERCADORIA", "1:0;2:1;3:2;4:3;5:4;6:5;7:6;8:7;9:8;"},
      {"ENQUADRAMENTOIPI", "999:999;"},
      {"TIPOCALCULOPISCOFINS", "1:1;2:2;3:3;4:4;"},
      {"TIPOCODIGOBARRAS", "1:1;2:2;3:3;4:4;5:5;"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    std::string Achado;
    for (const auto& L : Linhas(Banco(), std::string("select PK, CODIGO from ") + C.Tabela + " order by PK"))
      Achado += L[0] + ":" + L[1] + ";";
    EXPECT_EQ(Achado, C.Chaves);
  }
}
