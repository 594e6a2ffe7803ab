// The production execution modules on a real database: the fields of each
// nest level by level, the components a phase's input issue offers, which
// input lines and lot rows each provider reads, the postings an employee
// took part in by their start date, the product measures marked for
// quality, a line of an incoming invoice refused, and the company of an
// input line reached through its phase's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Delta.h"
#include "server/core/LinhasGravadas.h"
#include "server/core/ModuloGenerico.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// One entry for each level, found by module class and query, as names such as QInsumosConsumidos
// recur in several modules with different fields. Lot rows link to FK_InsumosConsumidos under an
// input line and to FK_ApontamentoProducao under a posting. Of the levels on INSUMOSCONSUMIDOS,
// only the one of TRDMCadInsumosConsumidosOP writes FK_ItensNotaEntrada, the column its provider's
// check of invoice lines depends on. In the posting module, the adjustments write Data and
// PrecoCusto while the plain input lines don't.
const struct {
  const char* Classe;
  const char* Query;
  const char* Tabela;
  const char* Escritas;
  const char* SoLeitura;
} NiveisExecucao[] = {
    {"TRDMCadInicioProducao", "QFaseOrdemProducao", "FASESORDEMPRODUCAO",
     "Pk FK_FasesProducao FK_OrdemProducao FK_StatusFaseProducao Codigo TempoSetup FaseExterna Observacao "
     "Procedimento ProducaoHora QuantidadeOperacoes",
     "Descricao"},
    {"TRDMCadInicioProducao", "QInsumosConsumidos", "INSUMOSCONSUMIDOS",
     "Pk FK_GradeProduto FK_FasesOrdemProducao Quantidade Ajuste EntradaSaida Data PrecoCusto",
     "CodigoProduto DescricaoAlternativa ControlaLoteProduto ControlaNumeroSerie ControlaEstoque CodigoUnidade"},
    {"TRDMCadInicioProducao", "QMovtoLoteProduto", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_InsumosConsumidos FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"TRDMCadInicioProducao", "QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"TRDMLctoProducaoEfetuada", "QApontamentoProducao", "APONTAMENTOPRODUCAO",
     "Pk FK_FasesOrdemProducao FK_ProgramacaoProducao FK_Usuarios DataInicio DataTermino HoraInicio HoraTermino "
     "Observacao QuantidadeProduzida",
     "NomeUsuario NomesFuncionarios TotalRefugo"},
    {"TRDMLctoProducaoEfetuada", "QMovtoLoteProduto", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_ApontamentoProducao FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"TRDMLctoProducaoEfetuada", "QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ApontamentoProducao FK_ItensNotaFiscalSaida FK_ItensNotaEntrada "
     "FK_LancamentoEstoque FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"TRDMLctoProducaoEfetuada", "QParadaProducao", "PARADAPRODUCAO", "FK_ApontamentoProducao FK_MotivoParadaProducao Tempo",
     "Pk CodigoParadaProducao DescricaoParadaProducao"},
    {"TRDMLctoProducaoEfetuada", "QRefugoProducao", "REFUGOPRODUCAO", "FK_ApontamentoProducao FK_MotivoRefugo Quantidade",
     "Pk CodigoMotivoRefugo DescricaoMotivoRefugo"},
    {"TRDMLctoProducaoEfetuada", "QFuncionariosApontamento", "FUNCIONARIOSAPONTAMENTO",
     "FK_ApontamentoProducao FK_Funcionarios Data HoraInicio HoraTermino ValorCustoHora ValorCustoTotal",
     "Pk NomeFuncionario"},
    {"TRDMLctoProducaoEfetuada", "QResiduosProducao", "RESIDUOSPRODUCAO", "FK_ApontamentoProducao FK_GradeProduto Quantidade",
     "Pk CodigoProduto Descricao"},
    {"TRDMLctoProducaoEfetuada", "QInsumosConsumidos", "INSUMOSCONSUMIDOS",
     "Pk FK_GradeProduto FK_FasesOrdemProducao Quantidade Ajuste EntradaSaida",
     "CodigoProduto DescricaoAlternativa ControlaEstoque ControlaLoteProduto ControlaNumeroSerie"},
    {"TRDMLctoProducaoEfetuada", "QAjusteInsumos", "INSUMOSCONSUMIDOS",
     "Pk FK_GradeProduto FK_FasesOrdemProducao Quantidade Ajuste EntradaSaida Data PrecoCusto",
     "ControlaEstoque ControlaLoteProduto ControlaNumeroSerie"},
    {"TRDMLctoProducaoEfetuada", "QMovtoLoteAjusteInsumos", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_InsumosConsumidos FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"TRDMLctoProducaoEfetuada", "QNumeroSerieAjusteInsumos", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"TRDMLctoProducaoEfetuada", "QFaseOrdemProducao", "FASESORDEMPRODUCAO",
     "Pk FK_FasesProducao FK_OrdemProducao FK_StatusFaseProducao Codigo TempoSetup FaseExterna Observacao "
     "Procedimento ProducaoHora QuantidadeOperacoes",
     "Descricao"},
    {"TRDMCadInsumosConsumidosOP", "QInsumosConsumidos", "INSUMOSCONSUMIDOS",
     "Pk FK_GradeProduto FK_FasesOrdemProducao FK_ItensNotaEntrada Quantidade Ajuste EntradaSaida Data PrecoCusto",
     "CodigoProduto Descricao CodigoUnidade ControlaEstoque ControlaLoteProduto ControlaNumeroSerie PkNota CodigoNota"},
    {"TRDMCadInsumosConsumidosOP", "QMovtoLote", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_InsumosConsumidos FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"TRDMCadInsumosConsumidosOP", "QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"TRDMCadControleQualidade", "QControleQualidade", "CONTROLEQUALIDADE",
     "Pk FK_Funcionarios FK_OrdemProducao FK_StatusControleQualidade Data Observacao", "DescricaoStatus"},
    {"TRDMCadControleQualidade", "QMedidasQualidade", "MEDIDASCONTROLEQUALIDADE",
     "FK_ControleQualidade FK_Medidas MaximoEncontrado MinimoEncontrado", "Pk MedidoEm DescricaoMedida"},
};

// Sets every parameter of that name, whatever its case. A name the query lacks is passed over
// silently, so the cases must use the spelling of their own query, which differs between modules.
void AtribuiParametroExecucao(TKvQuery& Q, const std::string& Nome, const TValor& Valor) {
  for (size_t P = 0; P < Q.Params().Count(); ++P)
    if (Utf8::IguaisSemCaixa(Q.Params()[P].Name(), Nome)) Q.Params()[P].SetValue(Valor);
}

// The rows of the module's query, the columns asked for as text.
TLinhas ConsultaExecucao(TBancoTeste& B, const char* Classe, const std::string& Query, const std::string& Colunas,
                         const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Ordem) {
  // Answers one text vector for each row, its values in the order of the columns asked for, so a
  // case can state its expected rows as a plain table.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's SQL becomes a derived table, so the test can pick columns and order without
  // touching it. Columns and Ordem can therefore use only the names the module's query gives its
  // fields, and the order must be chosen so that rows can't swap places.
  Q.SetSQLText("select " + Colunas + " from (" + QueryDoModulo(Classe, Query).Sql + ") order by " + Ordem);
  // The parameters stand inside the derived table but belong to the whole statement, so they are
  // set after the text and before the query is opened.
  for (const auto& [Nome, Valor] : Parametros) AtribuiParametroExecucao(Q, Nome, Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Null is written as "null" so that it can't be mistaken for an empty text. Numbers come with
    // a decimal comma, so 0.25 in the database is compared as "0,25".
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Company 2; stock 1 with the raw-material exit and entry operations (the
// entry also company 1's finished products' and residues'); product 1 made (variant 1), inputs 2 (lots), 3 and 4 (variants
// 2..4); order 100 of company 1 (code 7, 10 of variant 1) with phases 1001
// (code 1) and 1002 (code 2), order 200 of company 2 with phase 2001; the
// components 0,25 of variant 2 in phase 1001, 1 of variant 3 without a
// phase and 2 of variant 4 in phase 1002; input lines 5001 (an exit of 2,5
// of variant 2), 5002 (an adjustment, a return of 0,5) and 5003 (from the
// incoming invoice item 1) of phase 1001, 6001 of phase 2001; lot 1 of
// variant 2 with rows of line 5001 and posting 3001 at postings 1 and 2.
const std::vector<std::string> CadastrosDaExecucao = {
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'FABRICA')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'SAIDA MP', 'S', 1, 'S', 'A')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (2, 1, 2, 'ENTRADA MP', 'E', 1, 'S', 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP,"
    " FK_OPFISESTENTRADAPRODACABADO, FK_OPFISESTENTRADARESIDUOS) values (1, 1, 1, 2, 2, 2)",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP,"
    " FK_OPFISESTENTRADAPRODACABADO) values (2, 2, 1, 2, 2)",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (2, 'KG', 'QUILO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE)"
    " values (1, 1, 'P1', 'SUPORTE', 1, 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE,"
    " CONTROLALOTEPRODUTO) values (2, 1, 'P2', 'CHAPA', 2, 'S', 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (3, 1, 'P3', 'PARAFUSO', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (4, 1, 'P4', 'TINTA', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'SUPORTE')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
    " values (2, 2, 'P2', 'CHAPA', 'CHAPA 2MM')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (3, 3, 'P3', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (4, 4, 'P4', 'TINTA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_STATUSORDEMPRODUCAO, QUANTIDADE,"
    " DATAEMISSAO) values (100, 1, 7, 1, 1, 10, '2026-03-01')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_STATUSORDEMPRODUCAO, QUANTIDADE)"
    " values (200, 2, 8, 1, 1, 5)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO) values (1001, 100, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO) values (1002, 100, 2, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO) values (2001, 200, 1, 1)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, CODIGOITEM, QUANTIDADE) values (1, 100, 1001, 2, 2, 1, 0.25)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, CODIGOITEM,"
    " QUANTIDADE) values (2, 100, 3, 1, 2, 1)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, CODIGOITEM, QUANTIDADE) values (3, 100, 1002, 4, 1, 3, 2)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (11, 11, 'ACO FORTE', 'S', 1)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO) values (1, 1, 11, 300,"
    " '2026-03-05')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO) values (1, 1, 1, 3)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
    " DATA) values (5001, 1001, 2, 2.5, 'N', 'S', '2026-03-02')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
    " DATA) values (5002, 1001, 2, 0.5, 'S', 'E', '2026-03-10')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, FK_ITENSNOTAENTRADA, QUANTIDADE,"
    " AJUSTE, ENTRADASAIDA, DATA) values (5003, 1001, 3, 1, 4, 'N', 'S', '2026-03-05')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, AJUSTE, ENTRADASAIDA,"
    " DATA) values (6001, 2001, 2, 1, 'N', 'S', '2026-03-02')",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (3001, 1001, '2026-03-10', 10)",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 2, 'L-01')",
    "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (1, 5001, 2.5, 'S', 1)",
    "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_INSUMOSCONSUMIDOS, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (1, 5001, 2.5, 'S', 2)",
    "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_APONTAMENTOPRODUCAO, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (1, 3001, 6, 'E', 1)",
    "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_APONTAMENTOPRODUCAO, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (1, 3001, 4, 'E', 2)",
};

}  // namespace

// Besides the fields, this checks the transaction named by some queries, because levels that must
// be committed together have to name the same one. No row is needed, so the model database is used
// without a copy.
TEST(ExecucaoProducaoModulos, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  for (const auto& N : NiveisExecucao) {
    SCOPED_TRACE(std::string(N.Classe) + "." + N.Query);
    const DefinicaoQuery& D = QueryDoModulo(N.Classe, N.Query);
    // The table is passed because the SQL of a level also brings in fields of other tables, such
    // as the product's code, that the level shows but must not write.
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // The posting, its adjustments and the phase commit together; the
  // postings by employee read in the connection's transaction.
  for (const char* Q : {"QApontamentoProducao", "QAjusteInsumos", "QFaseOrdemProducao", "QRefugoProducao"})
    EXPECT_EQ(QueryDoModulo("TRDMLctoProducaoEfetuada", Q).Transacao, "TrApontamentoPeoducao") << Q;
  EXPECT_EQ(QueryDoModulo("TRDMLctoProducaoEfetuada", "QApontamentoPorFuncionario").Transacao, "");
  // The components offered to the issue are only read, and their query names no transaction, like
  // the postings by employee.
  EXPECT_EQ(QueryDoModulo("TRDMCadInicioProducao", "QComposicaoOrdemProducao").Transacao, "");
  // The inputs-consumed module has a transaction of its own, separate from the one its namesake
  // query works beside in the posting module.
  EXPECT_EQ(QueryDoModulo("TRDMCadInsumosConsumidosOP", "QInsumosConsumidos").Transacao, "TrIncumosConsumidos");
}

// Phase code 1 offers its own components and the order's without a phase,
// phase code 2 only its own; a phase of another order offers none of them.
TEST(ExecucaoProducaoModulos, ComponentesDaBaixaPorFase) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // Phases 1001 and 2001 both have code 1, but order 200 has no components, so 2001 offers
  // nothing: the code alone doesn't decide, the order does too. Quantity is the composition's own:
  // variant 2 shows 0,25, not the 2,5 that 10 pieces of order 100 would take. The nulls are from
  // products and variants inserted without an alternative description or control flags, and they
  // must not drop the component.
  const struct {
    int Fase;
    TLinhas Componentes;
  } Casos[] = {
      {1001, {{"2", "0,25", "P2", "CHAPA 2MM", "S", "S", "KG"}, {"3", "1", "P3", "null", "null", "null", "UN"}}},
      {1002, {{"4", "2", "P4", "null", "null", "null", "UN"}}},
      {2001, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Fase);
    // Ordering by variant is stable here because no variant appears twice in an order's
    // components.
    EXPECT_EQ(ConsultaExecucao(B, "TRDMCadInicioProducao", "QComposicaoOrdemProducao",
                               "FK_GradeProduto, Quantidade, CodigoProduto, DescricaoAlternativa, ControlaEstoque,"
                               " ControlaLoteProduto, CodigoUnidade",
                               {{"iFK_FasesOrdemProducao", I(C.Fase)}}, "FK_GradeProduto"),
              C.Componentes);
  }
}

// The issue and the posting read the lines that are not adjustments, the
// posting's adjustments only those, the inputs consumed every line; the lot
// rows of a posting every posting of a lot, those of an input line of the
// issue or of an adjustment only the first.
TEST(ExecucaoProducaoModulos, LinhasELotesDeCadaProvedor) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  const struct {
    const char* Classe;
    const char* Query;
    const char* Parametro;
    int Chave;
    TLinhas Lidas;
  } Casos[] = {
      {"TRDMCadInicioProducao", "QInsumosConsumidos", "iFk_FasesOrdemProducao", 1001, {{"5001"}, {"5003"}}},
      {"TRDMLctoProducaoEfetuada", "QInsumosConsumidos", "iFk_FasesOrdemProducao", 1001, {{"5001"}, {"5003"}}},
      {"TRDMLctoProducaoEfetuada", "QAjusteInsumos", "iFk_FasesOrdemProducao", 1001, {{"5002"}}},
      {"TRDMCadInsumosConsumidosOP", "QInsumosConsumidos", "iFK_FaseOrdemProducao", 1001,
       {{"5001"}, {"5002"}, {"5003"}}},
      {"TRDMCadInsumosConsumidosOP", "QInsumosConsumidos", "iFK_FaseOrdemProducao", 2001, {{"6001"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + "." + C.Query);
    EXPECT_EQ(ConsultaExecucao(B, C.Classe, C.Query, "Pk", {{C.Parametro, I(C.Chave)}}, "Pk"), C.Lidas);
  }
  EXPECT_EQ(ConsultaExecucao(B, "TRDMCadInsumosConsumidosOP", "QInsumosConsumidos", "Pk, PkNota, CodigoNota",
                             {{"iFK_FaseOrdemProducao", I(1001)}}, "Pk"),
            (TLinhas{{"5001", "null", "null"}, {"5002", "null", "null"}, {"5003", "1", "300"}}));
  const struct {
    const char* Classe;
    const char* Query;
    int Mestre;
    TLinhas Lotes;
  } Lotes[] = {
      {"TRDMLctoProducaoEfetuada", "QMovtoLoteProduto", 3001, {{"L-01", "6", "1"}, {"L-01", "4", "2"}}},
      {"TRDMCadInicioProducao", "QMovtoLoteProduto", 5001, {{"L-01", "2,5", "1"}}},
      {"TRDMLctoProducaoEfetuada", "QMovtoLoteAjusteInsumos", 5001, {{"L-01", "2,5", "1"}}},
      {"TRDMCadInsumosConsumidosOP", "QMovtoLote", 5001, {{"L-01", "2,5", "1"}, {"L-01", "2,5", "2"}}},
  };
  for (const auto& L : Lotes) {
    SCOPED_TRACE(std::string(L.Classe) + "." + L.Query);
    // Pk is here the key of the master, a posting or an input line, not of the lot row.
    // OrdemLancamento gives the rows a fixed order, since lot number and quantity may repeat.
    EXPECT_EQ(ConsultaExecucao(B, L.Classe, L.Query, "Numero, Quantidade, OrdemLancamento", {{"Pk", I(L.Mestre)}},
                               "OrdemLancamento"),
              L.Lotes);
  }
}

// An employee's postings: started within the dates, both ends included,
// each bound left out by the empty date; the order and production phase
// when given; none for an employee who took part in none.
TEST(ExecucaoProducaoModulos, ApontamentosPorFuncionarioPelaDataDeInicio) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // Only phase 1001 is given a production phase, CORTE; 1002 keeps none, so posting 3002 has to
  // come with a null description. ANA takes part in both postings, one started on 10 March and the
  // other on 11 March, and BRUNO in neither.
  Executa(B.Banco,
          {"insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'CORTE')",
           "update FASESORDEMPRODUCAO set FK_FASESPRODUCAO = 1 where PK = 1001",
           "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)",
           "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (2, 2, 'BRUNO', 1)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, QUANTIDADEPRODUZIDA)"
           " values (3002, 1002, '2026-03-11', '08:00', 4)",
           "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (3001, 1,"
           " '2026-03-10')",
           "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (3002, 1,"
           " '2026-03-11')"});
  // Zero for the order or the phase and an empty date each mean no filter. A period from 1 to 10
  // March keeps 3001, started on its last day, and leaves 3002 out; one beginning on 11 March
  // keeps 3002, started on its first. Fase is the key of the production phase, 1 for CORTE, not
  // that of the order's phase, 1001. Order 200 has no postings, so asking for it empties the list
  // even for ANA.
  const struct {
    const char* Caso;
    int Funcionario, Ordem, Fase;
    TValor Inicial, Final;
    TLinhas Apontamentos;
  } Casos[] = {
      {"sem datas", 1, 0, 0, Vazia(), Vazia(), {{"3001", "7", "CORTE"}, {"3002", "7", "null"}}},
      {"termina no dia do primeiro", 1, 0, 0, Data(2026, 3, 1), Data(2026, 3, 10), {{"3001", "7", "CORTE"}}},
      {"começa no dia do segundo", 1, 0, 0, Data(2026, 3, 11), Vazia(), {{"3002", "7", "null"}}},
      {"só a fase de corte", 1, 0, 1, Vazia(), Vazia(), {{"3001", "7", "CORTE"}}},
      {"outra ordem", 1, 200, 0, Vazia(), Vazia(), {}},
      {"funcionário sem apontamento", 2, 0, 0, Vazia(), Vazia(), {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Codigo is the order's code, so both postings show 7 although they belong to different phases
    // of order 100.
    EXPECT_EQ(ConsultaExecucao(B, "TRDMLctoProducaoEfetuada", "QApontamentoPorFuncionario",
                               "PkApontamentoProducao, Codigo, DescricaoFase",
                               {{"iFK_Empresas", I(1)},
                                {"iFK_OrdemProducao", I(C.Ordem)},
                                {"iFK_FaseProducao", I(C.Fase)},
                                {"dApontamentoInicial", C.Inicial},
                                {"dApontamentoFinal", C.Final},
                                {"iFK_Funcionarios", I(C.Funcionario)}},
                               "PkApontamentoProducao"),
              C.Apontamentos);
  }
}

// Only the product's measures marked for quality control.
TEST(ExecucaoProducaoModulos, MedidasDoProdutoAvaliadasNaQualidade) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // Both measures are of product 1, so the flag is what keeps the second out. Its missing minimum
  // and maximum aren't the reason, though they do differ from the first row's.
  Executa(B.Banco,
          {"insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (1, 1, 'LARGURA', 'MM')",
           "insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (2, 2, 'PESO', 'KG')",
           "insert into MEDIDASPRODUTO (PK, FK_PRODUTOS, FK_MEDIDAS, MINIMO, MAXIMO, AVALIANAQUALIDADE)"
           " values (1, 1, 1, 10, 12.5, 'S')",
           "insert into MEDIDASPRODUTO (PK, FK_PRODUTOS, FK_MEDIDAS, AVALIANAQUALIDADE) values (2, 1, 2, 'N')"});
  // The limits come from the product's measure, while the unit and the description come from the
  // measure itself. The 12.5 inserted reads back as "12,5".
  EXPECT_EQ(ConsultaExecucao(B, "TRDMCadControleQualidade", "QMedidasProduto",
                             "FK_Medidas, Minimo, Maximo, MedidoEm, DescricaoMedida", {{"Pk", I(1)}}, "FK_Medidas"),
            (TLinhas{{"1", "10", "12,5", "MM", "LARGURA"}}));
}

// A line of an incoming invoice is the invoice's: changed, deleted,
// carrying changed lots or given an invoice item, it is refused; another
// line is written.
TEST(ExecucaoProducaoModulos, LinhaDaNotaDeCompraRecusada) {
  // The provider's check is called directly with a delta of one row, so no update is applied and
  // the same database serves every case.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  const DefinicaoProvedor* P =
      ProcuraProvedor(*CatalogoModulos().Procura("TRDMCadInsumosConsumidosOP"), "dspInsumosConsumidos");
  // Stops the test here if the provider or its check isn't there, because both are used without
  // another test in the loop below.
  ASSERT_TRUE(P && P->ConfereDelta);
  // The values of a row go by position, so each Originais and Novos below must follow this order:
  // key, invoice item, quantity.
  const TFieldDefs Campos = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                             {.Name = "FK_ITENSNOTAENTRADA", .DataType = TFieldType::ftInteger},
                             {.Name = "QUANTIDADE", .DataType = TFieldType::ftInteger}};
  // The comparison is with the whole message, so a change in its wording, even of an accent, has
  // to be made here as well.
  const std::string Mensagem = "Lancamento realizado pela Nota de Compra";
  const struct {
    const char* Caso;
    TLinhaDelta Linha;
    std::string Erro;
  } Casos[] = {
      {"a linha da nota alterada",
       {.Status = TUpdateStatus::usModified, .Originais = {I(5003), I(1), I(4)}, .Novos = {I(5003), I(1), I(5)}},
       Mensagem},
      {"a linha da nota apagada", {.Status = TUpdateStatus::usDeleted, .Originais = {I(5003), I(1), I(4)}}, Mensagem},
      {"a linha da nota com lotes alterados", {.Status = TUpdateStatus::usUnmodified, .Originais = {I(5003), I(1), I(4)}},
       Mensagem},
      {"uma linha nova com um item de nota", {.Status = TUpdateStatus::usInserted, .Novos = {I(5009), I(1), I(1)}},
       Mensagem},
      {"outra linha alterada",
       {.Status = TUpdateStatus::usModified, .Originais = {I(5001), TValor(), I(2)}, .Novos = {I(5001), TValor(), I(3)}},
       ""},
      {"uma linha nova", {.Status = TUpdateStatus::usInserted, .Novos = {I(5009), TValor(), I(1)}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Stays empty when the check accepts the row, which is how the accepted cases are stated.
    std::string Erro;
    try {
      // The check reports a refusal by throwing. An exception for some other reason, such as a
      // database error, is caught too, but its text then differs from the one expected and the
      // case fails.
      P->ConfereDelta(TDelta{Campos, {C.Linha}}, B.Banco);
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Erro);
  }
}

// An input line has no company of its own: its phase's order's is checked,
// for the line stored and the phase it is moved to or written under, in
// each module that writes lines.
TEST(ExecucaoProducaoModulos, LinhaDeInsumoTemAEmpresaDaOrdemDaFase) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // The delta carries no company, only the phase, so the check has to go from the line to its
  // phase, then to the order and to the order's company.
  const TFieldDefs Campos = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                             {.Name = "FK_FASESORDEMPRODUCAO", .DataType = TFieldType::ftInteger},
                             {.Name = "QUANTIDADE", .DataType = TFieldType::ftInteger}};
  // Stands for a user who may write only in company 2; the check asks it about each company it
  // finds.
  const std::function<bool(int)> SoEmpresa2 = [](int E) { return E == 2; };
  const struct {
    const char* Caso;
    TLinhaDelta Linha;
    bool Recusada;
  } Casos[] = {
      {"a linha da empresa 1 alterada",
       {.Status = TUpdateStatus::usModified, .Originais = {I(5001), I(1001), I(2)}, .Novos = {I(5001), I(1001), I(3)}},
       true},
      {"a linha da empresa 1 apagada", {.Status = TUpdateStatus::usDeleted, .Originais = {I(5001), I(1001), I(2)}},
       true},
      {"uma linha nova numa fase da empresa 1", {.Status = TUpdateStatus::usInserted, .Novos = {I(5009), I(1001), I(1)}},
       true},
      {"a própria linha levada a uma fase da empresa 1",
       {.Status = TUpdateStatus::usModified, .Originais = {I(6001), I(2001), I(1)}, .Novos = {I(6001), I(1001), I(1)}},
       true},
      {"a própria linha alterada",
       {.Status = TUpdateStatus::usModified, .Originais = {I(6001), I(2001), I(1)}, .Novos = {I(6001), I(2001), I(2)}},
       false},
      {"uma linha nova na própria fase", {.Status = TUpdateStatus::usInserted, .Novos = {I(6009), I(2001), I(1)}},
       false},
  };
  // The same cases run through each of these providers because the way to the company depends on
  // the module's own definitions, so one being right says nothing about the others.
  const struct {
    const char* Classe;
    const char* Provedor;
  } Provedores[] = {{"TRDMCadInicioProducao", "dspInsumosConsumidos"},
                    {"TRDMLctoProducaoEfetuada", "dspAjusteInsumos"},
                    {"TRDMCadInsumosConsumidosOP", "dspInsumosConsumidos"}};
  for (const auto& Pr : Provedores) {
    const DefinicaoModulo& D = *CatalogoModulos().Procura(Pr.Classe);
    // The module has to outlive the dataset reference taken below, which belongs to one of its
    // providers, and it is given the database before the provider is asked for.
    TModuloGenerico Modulo(D);
    Modulo.AtribuiBancoPadrao(&B.Banco);
    TKvDataSet& DataSet = *Modulo.ProviderByName(Pr.Provedor).DataSet();
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(Pr.Classe) + ": " + C.Caso);
      // The cases are constant, so the row is copied before it gets its identifier; the cases
      // themselves leave it unset, and with one row in the delta 1 will do.
      TLinhaDelta L = C.Linha;
      L.Id = 1;
      // The check gets the module's definition, the provider's dataset, the catalogue and the rule
      // on companies, and answers nothing when the row may be written.
      const std::optional<TRecusaLinha> R =
          LinhaGravadaRecusada(TDelta{Campos, {L}}, D, DataSet, CatalogoModulos(), B.Banco, SoEmpresa2);
      EXPECT_EQ(R.has_value(), C.Recusada);
      // The contents are compared only when there is a refusal, so an unexpected acceptance is
      // reported once, by the line above.
      if (R) {
        // The refusal must name company 1. If it has no company, its message is compared instead;
        // that fails too and shows in the output why the row was refused, so a refusal for another
        // reason doesn't pass as this one.
        EXPECT_EQ(R->Empresa.value_or(R->Mensagem), "1");
      }
    }
  }
}

// The stock movement form's provider reaches the order of every production
// movement: an input line's, a posting's and a residue's.
TEST(ExecucaoProducaoModulos, MovimentoDeEstoqueChegaAOrdemDaProducao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // Adds the two kinds of movement the common data lacks here: a posting in phase 1002 and a
  // residue of posting 3001. No stock movement is inserted by the test itself; the rows expected
  // below follow from the inserts of input lines, postings and residues.
  Executa(B.Banco,
          {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
           " values (3002, 1002, '2026-03-11', 4)",
           "insert into RESIDUOSPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 3001, 2, 1)"});
  EXPECT_EQ(ConsultaExecucao(B, "TRDMCadLctoEstoque", "QLctoEstoque",
                             "FK_InsumosConsumidos, FK_ApontamentoProducao, PkOrdemProducao",
                             {{"FK_Empresas", I(1)}, {"Pk", I(0)}}, "Pk"),
            (TLinhas{{"5001", "null", "100"}, {"5002", "null", "100"}, {"null", "3002", "100"}, {"null", "null", "100"}}));
}

// A new inspection's status 1 is in the status table, with those the
// inspector chooses.
TEST(ExecucaoProducaoModulos, StatusDoControleDeQualidade) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  Executa(B.Banco, {"insert into CONTROLEQUALIDADE (PK, FK_ORDEMPRODUCAO, FK_STATUSCONTROLEQUALIDADE, DATA)"
                    " values (1, 100, 1, '2026-03-12')"});
  // The parameter Pk is the order's key, 100, and not that of the inspection, which is 1, so the
  // inspection is found through its order.
  EXPECT_EQ(ConsultaExecucao(B, "TRDMCadControleQualidade", "QControleQualidade", "FK_OrdemProducao, DescricaoStatus",
                             {{"Pk", I(100)}}, "Pk"),
            (TLinhas{{"100", "Em Análise"}}));
  // The test inserts none of these statuses, so they must come with the model database. The list
  // is exact: another status, or another spelling, fails here.
  EXPECT_EQ(Linhas(B.Banco, "select PK, DESCRICAO from STATUSCONTROLEQUALIDADE order by PK"),
            (TLinhas{{"1", "Em Análise"}, {"2", "Aprovado"}, {"3", "Reprovado"}}));
}

// A phase and a posting have no company either: their order's is checked,
// for the phase's status written by the issue and by the posting, and for a
// posting written under another company's phase.
TEST(ExecucaoProducaoModulos, FaseEApontamentoTemAEmpresaDaOrdem) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaExecucao);
  // As with the input lines, only company 2 may be written, so whatever leads to order 100 is
  // refused and whatever leads to order 200 is accepted.
  const std::function<bool(int)> SoEmpresa2 = [](int E) { return E == 2; };
  // This delta has neither a company nor the phase's order, so the company can be found only by
  // reading the stored phase by its key.
  const TFieldDefs Fase = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                           {.Name = "FK_STATUSFASEPRODUCAO", .DataType = TFieldType::ftInteger}};
  // The posting does carry its phase, which is needed for an insertion: posting 3009 isn't stored
  // yet, so its key leads nowhere.
  const TFieldDefs Apontamento = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                                  {.Name = "FK_FASESORDEMPRODUCAO", .DataType = TFieldType::ftInteger}};
  // Each case points to the field list its values follow, since phases and postings have different
  // second columns. Phase 1001 is refused both from the issue and from the posting, which write
  // different statuses, 2 and 4, through providers with the same name in separate modules. For
  // postings, the same new key 3009 is refused under phase 1001 and accepted under 2001, so the
  // phase alone makes the difference. Deleting 3001 is refused through its stored phase.
  const struct {
    const char* Classe;
    const char* Provedor;
    const TFieldDefs* Campos;
    TLinhaDelta Linha;
    bool Recusada;
  } Casos[] = {
      {"TRDMCadInicioProducao", "dspFaseOrdemProducao", &Fase,
       {.Status = TUpdateStatus::usModified, .Originais = {I(1001), I(1)}, .Novos = {I(1001), I(2)}}, true},
      {"TRDMCadInicioProducao", "dspFaseOrdemProducao", &Fase,
       {.Status = TUpdateStatus::usModified, .Originais = {I(2001), I(1)}, .Novos = {I(2001), I(2)}}, false},
      {"TRDMLctoProducaoEfetuada", "dspFaseOrdemProducao", &Fase,
       {.Status = TUpdateStatus::usModified, .Originais = {I(1001), I(1)}, .Novos = {I(1001), I(4)}}, true},
      {"TRDMLctoProducaoEfetuada", "dspApontamentoPeoducao", &Apontamento,
       {.Status = TUpdateStatus::usInserted, .Novos = {I(3009), I(1001)}}, true},
      {"TRDMLctoProducaoEfetuada", "dspApontamentoPeoducao", &Apontamento,
       {.Status = TUpdateStatus::usDeleted, .Originais = {I(3001), I(1001)}}, true},
      {"TRDMLctoProducaoEfetuada", "dspApontamentoPeoducao", &Apontamento,
       {.Status = TUpdateStatus::usInserted, .Novos = {I(3009), I(2001)}}, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + "." + C.Provedor);
    const DefinicaoModulo& D = *CatalogoModulos().Procura(C.Classe);
    // A new module for each case, since the module class changes with it; the provider's dataset
    // used below is valid only while this one exists.
    TModuloGenerico Modulo(D);
    Modulo.AtribuiBancoPadrao(&B.Banco);
    TLinhaDelta L = C.Linha;
    // The identifier is set on the copy, as the cases are constant and leave it unset.
    L.Id = 1;
    const std::optional<TRecusaLinha> R = LinhaGravadaRecusada(
        TDelta{*C.Campos, {L}}, D, *Modulo.ProviderByName(C.Provedor).DataSet(), CatalogoModulos(), B.Banco, SoEmpresa2);
    // Here only the refusal itself is checked, not the company it names.
    EXPECT_EQ(R.has_value(), C.Recusada);
  }
}
