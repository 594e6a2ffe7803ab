// The registration modules of the GNRE guides and of the distributed DF-e:
// the rows each selection answers on a real database.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The rows of the provider's query (the only one of its module), with its
// parameters by name, each value as text (null as "null"), one row a line,
// in the order of the columns Ordem when given.
std::string LinhasDoCadastroDFe(TBancoTeste& B, const char* Classe, const std::string& Colunas,
                                const std::vector<std::pair<const char*, TValor>>& Parametros,
                                const std::string& Ordem = "") {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText("select " + Colunas + " from (" + CatalogoModulos().Procura(Classe)->Queries.at(0).Sql + ")" +
               (Ordem.empty() ? "" : " order by " + Ordem));
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  std::string Texto;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    for (const TValor& V : Q.Valores()) Linha += (Linha.empty() ? "" : " ") + (V.EhNulo() ? "null" : ValorParaTexto(V));
    Texto += Linha + "\n";
  }
  return Texto;
}

}  // namespace

TEST(CadastrosDFeModulo, GuiasGNREDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOMECLIENTE, CNPJ) values (7, 1, 100, 'CLIENTE',"
           " '11.111.111/0001-11')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, NUMERORECIBO, STATUS)"
           " values (1, 1, 7, 100099, '30', 'T')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, NUMERORECIBO, STATUS)"
           " values (2, 1, 7, 100129, '20', 'C')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_CODIGORECEITAGNRE, NUMERORECIBO) values (3, 2, 100102, '10')"});
  const std::string Colunas = "Pk, CodigoReceita, DescricaoReceitaGNRE, CodigoNota, NomeCliente";
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", Colunas, {{"Pk", I(0)}, {"FK_EMPRESAS", I(1)}}, "NumeroRecibo"),
            "2 100129 ICMS Fundo Estadual de Combate à Pobreza por Operação 100 CLIENTE\n"
            "1 100099 ICMS Substituição Tributária por Operação 100 CLIENTE\n");
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", "Pk", {{"Pk", I(1)}, {"FK_EMPRESAS", I(1)}}), "1\n");
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", "Pk", {{"Pk", I(3)}, {"FK_EMPRESAS", I(1)}}), "");
}

TEST(CadastrosDFeModulo, DocumentosDistribuidosComOUltimoEvento) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (1, 1, 5, date '2024-03-10')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (2, 1, 3, date '2024-05-10')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (3, 2, 1, date '2024-03-10')",
           "insert into EVENTODISTRIBUICAODFE (PK, FK_DISTRIBUICAODFE, FK_TIPOEVENTODISTRIBUICAODFE) values (1, 1, 2)",
           "insert into EVENTODISTRIBUICAODFE (PK, FK_DISTRIBUICAODFE, FK_TIPOEVENTODISTRIBUICAODFE) values (2, 1, 1)"});
  const std::string Colunas = "Pk, NSU, PkTipoEvento, DescricaoTipoEvento";
  const struct {
    TValor Inicio, Fim;
    const char* Linhas;
  } Casos[] = {
      {Vazia(), Vazia(), "2 3 null null\n1 5 1 Ciência da Emissão\n"},
      {Data(2024, 4, 1), Vazia(), "2 3 null null\n"},
      {Vazia(), Data(2024, 3, 31), "1 5 1 Ciência da Emissão\n"},
      {Data(2024, 3, 10), Data(2024, 3, 10), "1 5 1 Ciência da Emissão\n"},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadDistribuicaoDFe", Colunas,
                                  {{"iFK_Empresas", I(1)}, {"dEmissaoInicial", C.Inicio}, {"dEmissaoFinal", C.Fim}}),
              C.Linhas);
}
