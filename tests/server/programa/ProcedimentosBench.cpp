// The tax data of a sales line through the server on loopback, as every
// item typed in a sales or invoice form asks it: 10,000 products of 100
// NCMs, the 729 pairs of states with their rates, 2,700 NCM lines from SP
// to each state and about 300 more with a CEST, and a customer in each
// state.
// The baseline reads the product's posting data, a plain query.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Products and grid items both take the keys 1 to Produtos, so the benchmarks can form a valid
// PkGradeProduto by arithmetic alone. Numeros gives no more than 10,000 rows, so a larger value
// here would make them ask for keys that were not inserted.
constexpr int Produtos = 10000;

// The numbers 1 to Ate (at most 10,000) as the derived table N with the
// column I.
std::string Numeros(int Ate) {
  // D holds the digits 0 to 9 and its four copies are the thousands, hundreds, tens and units.
  // Numeros(100) keeps the combinations 0000 to 0099 and adds 1, which gives 1 to 100.
  return "(with recursive D (A) as (select 0 from RDB$DATABASE union all select A + 1 from D where A < 9)"
         " select D1.A * 1000 + D2.A * 100 + D3.A * 10 + D4.A + 1 as I from D D1, D D2, D D3, D D4"
         " where D1.A * 1000 + D2.A * 100 + D3.A * 10 + D4.A < " + std::to_string(Ate) + ") N";
}

struct TCadastroFiscal {
  TCadastroFiscal() {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {
        "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (1, '5102', 'VENDA')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (2, '6102', 'VENDA FORA')",
        "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_NATUREZALOCAL,"
        " FK_NATUREZAINTERESTADUAL) values (1, 1, 1, 'VENDA', 'S', 1, 2)",
        "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA)"
        " select A.PK * 100 + B.PK, A.PK, B.PK, case when A.PK = B.PK then 18 else 12 end"
        " from ESTADOS A cross join ESTADOS B",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) select I, 38150000 + I, 'NCM' from " + Numeros(100),
        "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
        " FK_ESTADOSDESTINO, FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB, REDUCAOICMSST)"
        " select N.I * 100 + E.PK, N.I, 35, E.PK, 2, 40, 0 from " + Numeros(100) + " cross join ESTADOS E",
        "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
        " FK_ESTADOSDESTINO, FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB, CEST)"
        " select 100000 + N.I * 100 + E.PK, N.I, 35, E.PK, 4, 50, '0100100' from " + Numeros(100) +
        " cross join ESTADOS E where mod(N.I + E.PK, 9) = 0",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, CEST, ALIQUOTAICMS,"
        " FK_SITUACAOTRIBUTARIAICMS, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, PESOBRUTOKG, PESOLIQUIDOKG)"
        " select I, I, 'PRODUTO', mod(I, 100) + 1, case when mod(I, 2) = 0 then '0100100' end, 18, 1, 1, 1, 1, 1"
        " from " + Numeros(Produtos),
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) select PK, PK, PK, 'PRODUTO' from PRODUTOS",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) select PK, PK, 'CLIENTE', 'S' from ESTADOS",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) select PK, PK, 2, PK from ESTADOS",
    });
    // These state keys are also the customers' keys, so the timed loop can pass one directly as
    // iFK_Entidade.
    for (const auto& L : Linhas(B.Banco, "select PK from ESTADOS order by PK")) Estados.push_back(std::stoi(L[0]));
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMProcedures";
    Informacoes.RemoteServer = &Sh;
    Informacoes.ProviderName = "dspInformacoesProdutoNF";
    Informacoes.FetchParams();
    // Company, operation and date stay as set here; the timed loop changes only the grid item and
    // the customer.
    Informacoes.Params.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(1);
    Informacoes.Params.ParamByName("iFK_OpNotaFiscal").Value = TValor::Inteiro32(1);
    Informacoes.Params.ParamByName("dEmissao").Value = TValor::Data(EncodeDate(2024, 3, 15));
    Dados.RemoteServer = &Sh;
    Dados.ProviderName = "dspDadosProdutoLcto";
    Dados.FetchParams();
  }

  // Members are built in this order and destroyed in reverse: the connection needs the server, and
  // both data sets point to Sh, so they must go first at the end.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Informacoes, Dados;
  std::vector<int> Estados;
};

void BM_InformacoesProdutoNF_Base(benchmark::State& Estado) {
  TCadastroFiscal C;
  int Vez = 0;
  for (auto _ : Estado) {
    // 7919 shares no factor with 10,000, so the keys jump about (1, 7920, 5839) and 10,000 turns
    // visit each product once.
    C.Dados.Params.ParamByName("PkGradeProduto").Value = TValor::Inteiro32(Vez++ * 7919 % Produtos + 1);
    C.Dados.Reabre();
    if (C.Dados.IsEmpty()) throw std::runtime_error("produto sem dados");
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

void BM_InformacoesProdutoNF(benchmark::State& Estado) {
  TCadastroFiscal C;
  int Vez = 0;
  for (auto _ : Estado) {
    C.Informacoes.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(Vez * 7919 % Produtos + 1);
    C.Informacoes.Params.ParamByName("iFK_Entidade").Value =
        TValor::Inteiro32(C.Estados[static_cast<size_t>(Vez) % C.Estados.size()]);
    // Advanced after both parameters are set, so that product and customer come from the same Vez.
    ++Vez;
    C.Informacoes.Reabre();
    // An empty set or a row without a nature would be a quick answer that means nothing, so the
    // run stops instead of timing it.
    if (C.Informacoes.IsEmpty() || C.Informacoes.FieldByName("IFK_NATUREZAFISCAL").AsString().empty())
      throw std::runtime_error("linha sem dados fiscais");
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

}  // namespace

// The calling thread spends most of a turn waiting for the server, which costs it no CPU time;
// real time counts the whole round trip.
BENCHMARK(BM_InformacoesProdutoNF_Base)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InformacoesProdutoNF)->UseRealTime()->Unit(benchmark::kMillisecond);
