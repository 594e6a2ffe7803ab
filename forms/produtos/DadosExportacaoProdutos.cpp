#include "forms/produtos/DadosExportacaoProdutos.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Params.h"

void AbreDadosExportacaoProdutos(TKvClientDataSet& Dados, const TFiltroDadosProdutos& Filtro) {
  Dados.Close();
  Dados.ProviderName = "dspDadosProdutos";
  if (Dados.Params.Count() == 0) Dados.FetchParams();
  TParams& P = Dados.Params;
  const auto Inteiro = [&P](const char* Nome, int Valor) { P.ParamByName(Nome).Value = TValor::Inteiro32(Valor); };
  const auto SimNao = [&P](const char* Nome, bool Valor) { P.ParamByName(Nome).Value = TValor::Texto(Valor ? "S" : "N"); };
  Inteiro("iFk_Empresas", KvAmbiente().PkEmpresa());
  Inteiro("iFK_TabelaPrecoVenda", Filtro.TabelaPreco);
  Inteiro("iPkMarcas", Filtro.Marca);
  Inteiro("iPkUnidade", Filtro.Unidade);
  Inteiro("iPkGrupoProduto", Filtro.GrupoProduto);
  P.ParamByName("sCodigoFamiliaProduto").Value = TValor::Texto(Filtro.Familia);
  SimNao("sIncluiInativos", Filtro.IncluiInativos);
  SimNao("sSomenteComPreco", Filtro.SomenteComPreco);
  SimNao("sSomenteComSaldo", Filtro.SomenteComSaldo);
  Dados.Abre();
}
