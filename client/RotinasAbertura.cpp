/*
 * Keeps the table that ties the name of an opening routine to the form it opens, and opens forms
 * by that name. CriaRotinas lays out the literal rows, adds a row for each screen of the area
 * lists and then hooks openers onto the rows by name; RotinasAbertura builds this once and keeps
 * it. AbreRotina, AbreRotinaPorNome and AbreRotinaPorNomeValores find the row, fit or check the
 * values and pass back the form's integer answer or its changed values. An unknown name raises
 * std::logic_error. InstalaDialogosDocumentos separately hands dialogs and NF-e operations to the
 * document screens as callbacks.
 */
#include "client/RotinasAbertura.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibSobre.h"
#include "Lib/core/forms/AlteraSenha.h"
#include "Lib/core/forms/DataFaturamento.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "client/LibConfigLocais.h"
#include "forms/balcao/GeraPedidoOrcamento.h"
#include "forms/cadastros/AtualizacaoCadCliente.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/cadastros/CadValoresMoedas.h"
#include "forms/cadastros/EtiquetasEntidades.h"
#include "forms/cadastros/LimpaMovimentoAntigoBase.h"
#include "forms/cadastros/ManEnderecosEntidade.h"
#include "forms/cadastros/OperacoesCRM.h"
#include "forms/cadastros/PerfilCliente.h"
#include "forms/cadastros/PesqEntidadeCnpjCpf.h"
#include "forms/cadastros/SelCamposMD.h"
#include "forms/cadastros/SelConsultaEntidades.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/cadastros/TransferenciaMovimentoEntidades.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/ConItemEstoque.h"
#include "forms/estoque/ConItensEstoqueTerceiros.h"
#include "forms/estoque/ConMovtoEstoque.h"
#include "forms/estoque/ConMovtoProdutosOpNota.h"
#include "forms/estoque/ConPosicaoEstoqueVendas.h"
#include "forms/estoque/ConsultaPorEstoque.h"
#include "forms/estoque/ConMovtoLoteProduto.h"
#include "forms/estoque/ConMovtoNumeroSerie.h"
#include "forms/estoque/ConPrevisaoEstoque.h"
#include "forms/estoque/ConRequisicao.h"
#include "forms/estoque/LctoInventario.h"
#include "forms/estoque/LctoInventarioLote.h"
#include "forms/estoque/LctoInventarioSerie.h"
#include "forms/estoque/ReprocessaLancamentoEstoque.h"
#include "forms/estoque/SelEmissaoRequisicao.h"
#include "forms/producao/SelEmissaoOrdemProducao.h"
#include "forms/producao/SelEmissaoPedidoFaseExterna.h"
#include "forms/estoque/SelRelatoriosEstoque.h"
#include "forms/compras/TributacaoNFEntrada.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConCartaCorrecao.h"
#include "forms/faturamento/ConMetasVendedor.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "forms/faturamento/ConNotasSaida.h"
#include "forms/faturamento/ConProdutosPorCliente.h"
#include "forms/faturamento/ConProdutosVendedor.h"
#include "forms/faturamento/ConResumoImpostos.h"
#include "forms/faturamento/ConsultaSituacaoCaixa.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/compras/GeraNotaEntradaPedido.h"
#include "forms/compras/GeraNFEntradaPelaNFSaida.h"
#include "forms/compras/GeraNFEntradaPeloXML.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/faturamento/SelDuplicaNFSaida.h"
#include "forms/servicos/SelPreNotaFaturamento.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "forms/faturamento/SelRelMovimentoCaixa.h"
#include "forms/faturamento/SelRelatoriosNotas.h"
#include "forms/faturamento/SelRelatoriosVendas.h"
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/producao/Altera2Valores.h"
#include "forms/produtos/CadFormacaoPrecoProduto.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosECF.h"
#include "forms/produtos/ComposicaoProduto.h"
#include "forms/fiscal/SelEmailEntidade.h"
#include "forms/fiscal/ManifestacaoDFe.h"
#include "forms/fiscal/RenumeraNotaSaida.h"
#include "forms/vendas/FerramentasPedidos.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "forms/produtos/ImportaProdutosPeloXML.h"
#include "forms/produtos/ImportaProdutosXLS.h"
#include "forms/produtos/ConsultasProdutos.h"
#include "forms/produtos/DuplicaProduto.h"
#include "forms/produtos/ICMSPorEstado.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/produtos/SelCEST.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelImpressaoTabelasPrecos.h"
#include "forms/produtos/SelItemOrcamento.h"
#include "forms/produtos/SelProdutosPorEAN.h"
#include "forms/produtos/SelRelProdutos.h"
#include "forms/produtos/SelRelatoriosProdutos.h"
#include "forms/vendas/CadFormacaoPrecoOrcamento.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "forms/vendas/ConObsCliente.h"
#include "forms/vendas/ConCarteiraPedidosSaida.h"
#include "forms/vendas/ConOrcamento.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "forms/vendas/EmissaoEtiquetasPedidoVenda.h"
#include "forms/vendas/ImportaOrcamentoExterno.h"
#include "forms/vendas/ImportaPedVendaExterno.h"
#include "forms/vendas/SelRelOrcamento.h"
#include "forms/vendas/SelRelPedidosSaida.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "forms/servicos/SelEmissaoOrcamentoManutencao.h"
#include "forms/servicos/SelEmissaoPreNota.h"
#include "forms/vendas/ManInformacoesNFDevolucao.h"
#include "forms/compras/ConCarteiraPedidoEntrada.h"
#include "forms/compras/ConCotacao.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/compras/ConPosicaoCompras.h"
#include "forms/compras/MudaStatusPedidoCompra.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "forms/compras/SelDuplicaPedidoCompra.h"
#include "forms/compras/SelEmissaoCotacao.h"
#include "forms/compras/SelEmissaoPedidoCompra.h"
#include "forms/vendas/MudaStatusVenda.h"
#include "forms/vendas/SelDuplicaOrcamento.h"
#include "forms/vendas/SelDuplicaPedidoVenda.h"
#include "forms/vendas/SelTransferePedidoVenda.h"
#include "forms/vendas/SelInsumoBeneficiamento.h"
#include "forms/vendas/SelPedidosParaEntrega.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Numero.h"
#include "platform/interacao/LibMensagem.h"

// The constructor takes an integer, so the factories start from 0 and then mark the kind they
// really hold. An opener picks Inteiro, Texto or Data itself; Tipo matters where a value may come
// as integer or text, such as the maximum of AbreAlteraValor. Reading Inteiro from a text gives
// the 0 set here.
TValorAbertura TValorAbertura::DeTexto(std::string Valor) {
  TValorAbertura V(0);
  V.Tipo = vaTexto;
  V.Texto = std::move(Valor);
  return V;
}

// DataAberta reads Data only when the kind is vaData, so a date has to be made here. Passed as a
// plain number it would open a consultation with an empty date.
TValorAbertura TValorAbertura::DeData(TDateTime Valor) {
  TValorAbertura V(0);
  V.Tipo = vaData;
  V.Data = Valor;
  return V;
}

// Carries nothing but its kind and has to be turned into a plain value before the opening. The
// openers in CriaRotinas do not look for this kind and would read its Inteiro, which is 0.
TValorAbertura TValorAbertura::EmpresaSelecionada() {
  TValorAbertura V(0);
  V.Tipo = vaEmpresaSelecionada;
  return V;
}

// Works like EmpresaSelecionada with a kind of its own, and likewise reads as 0 if it reaches an
// opener unresolved.
TValorAbertura TValorAbertura::GrupoEmpresas() {
  TValorAbertura V(0);
  V.Tipo = vaGrupoEmpresas;
  return V;
}

// Texto holds the name of the column, not its value. The integer has to be looked up and put in
// its place before the opening, as an opener would find 0 in Inteiro and the column's name in
// Texto.
TValorAbertura TValorAbertura::ConfiguracaoInteira(std::string Coluna) {
  TValorAbertura V(0);
  V.Tipo = vaConfiguracaoInteira;
  V.Texto = std::move(Coluna);
  return V;
}

// Each Telas.def is a list of TELA entries, read twice with two meanings: here as declarations, in
// TelasDasAreas as addresses. The definitions need external linkage, since a const at namespace
// scope is otherwise private to its source file and the link would fail. An area added here must
// be added below too, or its screens are declared but not listed.
#define TELA(Nome) extern const DefinicaoTela Nome;
#include "forms/cadastros/Telas.def"
#include "forms/faturamento/Telas.def"
#include "forms/fiscal/Telas.def"
#include "forms/produtos/Telas.def"
#include "forms/vendas/Telas.def"
#include "forms/estoque/Telas.def"
#include "forms/producao/Telas.def"
#include "forms/compras/Telas.def"
#include "forms/balcao/Telas.def"
#include "forms/exportacoes/Telas.def"
#include "forms/servicos/Telas.def"
#undef TELA

// Expands the same lists into pointers, area by area and in the order of each list. Pointers are
// enough because the definitions are globals. The order decides which screen wins if two share a
// routine name, as the searches stop at the first match.
const std::vector<const DefinicaoTela*>& TelasDasAreas() {
  static const std::vector<const DefinicaoTela*> Telas{
#define TELA(Nome) &Nome,
#include "forms/cadastros/Telas.def"
#include "forms/faturamento/Telas.def"
#include "forms/fiscal/Telas.def"
#include "forms/produtos/Telas.def"
#include "forms/vendas/Telas.def"
#include "forms/estoque/Telas.def"
#include "forms/producao/Telas.def"
#include "forms/compras/Telas.def"
#include "forms/balcao/Telas.def"
#include "forms/exportacoes/Telas.def"
#include "forms/servicos/Telas.def"
#undef TELA
  };
  return Telas;
}

namespace {

// A date passed as a date; any other value (a screen's empty text) is the
// empty date.
TDateTime DataAberta(const TValorAbertura& V) { return V.Tipo == TValorAbertura::vaData ? V.Data : 0; }

// Works out how many values a listed screen accepts. Without argument names it is 0 or 1, so the
// key may be left out. With names but no opener of its own it is exactly 1, as AbreTela takes a
// single key. With its own opener it is any count from 1 up to the number of names.
std::vector<size_t> QuantidadesDaTela(const DefinicaoTela& Tela) {
  if (Tela.Argumentos.empty()) return {0, 1};
  if (!Tela.Abertura) return {1};
  // One name is the start and every comma adds the next count: a list of three names has two
  // commas and gives {1, 2, 3}. A comma inside a name would raise the limit too.
  std::vector<size_t> Quantidades{1};
  for (char C : Tela.Argumentos)
    if (C == ',') Quantidades.push_back(Quantidades.back() + 1);
  return Quantidades;
}

// Picks between the screen's own opener, which gets the whole list, and the common AbreTela, which
// gets the first value, or 0 when there is none. With {7, 9} the first passes on both and the
// second only the 7.
int AbreTelaListada(const DefinicaoTela& Tela, TComponent* Dono, const std::vector<int>& Valores) {
  if (Tela.Abertura) return Tela.Abertura(Dono, Valores);
  return AbreTela(Tela, Dono, Valores.empty() ? 0 : Valores.front());
}

// Builds the table in three steps whose order matters: the literal rows, the rows of the listed
// screens, then the openers by name. Some names hooked below, such as AbreRenumeraNotaSaida and
// AbreICMSPorEstado, have no literal row, so Entrada can find them only once the listed rows are
// in. The vector must not grow while one of Entrada's references is in use, since growing may move
// the rows.
std::vector<TRotinaAbertura> CriaRotinas() {
  // A row holds the routine's name, the form's class, its caption, the names of its arguments, the
  // accepted counts and an opener left empty here. The counts are a set and not a range: {1, 3}
  // takes one or three values and refuses two. A row that gets no opener below still answers to
  // its name, and opening it shows the text of TextoTelaIndisponivel.
  std::vector<TRotinaAbertura> Rotinas{
      {"AbreAlteraSenha", "TAlteraSenha", "Alteração de Senha", "", {0}, {}},
      {"AbreAlteraValor", "TAlteraValor", "", "título, decimais, máximo, valor", {4}, {}},
      {"AbreAltera2Valores", "TAltera2Valores", "",
       "título, legenda 1, legenda 2, decimais, limite 1, limite 2, valor 1, valor 2", {8}, {}},
      {"AbreAtualizacaoCadCliente", "TAtualizacaoCadCliente", "Atualização Dados Cliente", "chave", {1}, {}},
      {"AbreCadConfigKovraLoja", "TCadConfigKovraLoja", "Configuração do Sistema", "chave", {1}, {}},
      {"AbreCadFormacaoPrecoOrcamento", "TCadFormacaoPrecoOrcamento", "Formação de Preço - Orçamento", "valores", {2}, {}},
      {"AbreCadFormacaoPrecoProduto", "TCadFormacaoPrecoProduto", "Formação de Preço - Produto", "chave", {1}, {}},
      {"AbreSelEmissaoOrdemProducao", "TSelEmissaoOrdemProducao", "Emissão de Ordem de Produção",
       "ordem, lista, fecha após imprimir", {1, 3}, {}},
      {"AbreSelEmissaoOrcamentoManutencao", "TSelEmissaoOrcamentoManutencao", "Emissão de Orcamento de Manutenção",
       "orçamento, lista, fecha após imprimir", {1, 3}, {}},
      {"AbreSelDuplicaPedidoCompra", "TSelDuplicaPedidoCompra", "Duplica Pedido de Compra", "chave", {1}, {}},
      {"AbreSelEmissaoPedidoCompra", "TSelEmissaoPedidoCompra", "Emissão de Pedidos de Compras", "chave", {1}, {}},
      {"AbreSelEmissaoPedidoFaseExterna", "TSelEmissaoPedidoFaseExterna", "Emissão de Pedidos de Fase Externa",
       "chave", {1}, {}},
      {"AbreSelEmissaoCotacao", "TSelEmissaoCotacao", "Emissão de Cotação", "chave, lista", {1, 2}, {}},
      {"CadastraProdutoDoItemXML", "TCadProdutos", "Produtos", "código do fornecedor, descrição, código de barras, unidade, NCM, CEST, origem, situação do ICMS, custo, fornecedor", {10}, {}},
      {"CadastraProdutoECFDoItemXML", "TCadProdutosECF", "Produtos", "código do fornecedor, descrição, código de barras, unidade, NCM, CEST, origem, situação do ICMS, custo", {9}, {}},
      {"CadastraProdutoReduzidoDoItemXML", "TCadProdutosReduzido", "Produtos", "código do fornecedor, descrição, código de barras, unidade, NCM, CEST, origem, situação do ICMS, custo, fornecedor", {10}, {}},
      {"AbreCadValoresMoedas", "TCadValoresMoedas", "Valores das Moedas", "chave da moeda, data", {2}, {}},
      {"AbreComposicaoProduto", "TComposicaoProduto", "Composição do Produto", "", {0}, {}},
      {"AbreConCartaCorrecao", "TConCartaCorrecao", "Consulta de Cartas de Correção", "", {0}, {}},
      {"AbreConCarteiraPedidoEntrada", "TConCarteiraPedidoEntrada", "Carteira dos Pedidos de Compra", "nove valores de filtro", {9}, {}},
      {"AbreConCarteiraPedidoSaida", "TConCarteiraPedidoSaida", "Carteira dos Pedidos de Venda", "nove valores de filtro", {9}, {}},
      {"AbreConEstoqueDisponivelVendas", "TConEstoqueDisponivelVendas", "Estoque Disponível Para Vendas", "valores", {3}, {}},
      {"AbreConLimiteCredito", "TConLimiteCredito", "Consulta Limite de Crédito", "cliente e a exibição", {2}, {}},
      {"AbreConObsCliente", "TConObsCliente", "Ibservações do Cliente", "cliente", {1}, {}},
      {"AbreConNotasSaida", "TConNotasSaida", "Consulta de Notas de Saída", "dezesseis valores de filtro", {16}, {}},
      {"AbreConNotasEntrada", "TConNotasEntrada", "Consulta de Notas de Entrada", "treze valores de filtro", {13}, {}},
      {"AbreConPedidosEntrada", "TConPedidosEntrada", "Consulta Pedidos de Compra", "fornecedor, ou doze valores de filtro", {1, 12}, {}},
      {"AbreConOrcamento", "TConOrcamento", "Consulta Orçamentos", "cliente, situações e datas", {9}, {}},
      {"AbreConMovtoEstoque", "TConMovtoEstoque", "Consulta de Movimento de Estoque", "onze valores de filtro", {11}, {}},
      {"AbreConItemEstoque", "TConItemEstoque", "Consulta Itens de Estoque", "dez valores de filtro", {10}, {}},
      {"AbreConItensEstoqueTerceiros", "TConItensEstoqueTerceiros", "Consulta Itens Estoque - Terceiros",
       "oito valores de filtro", {8}, {}},
      {"AbreConsultaPorEstoque", "TConsultaPorEstoque", "Consulta de Estoque", "treze valores de filtro", {13}, {}},
      {"AbreConPosicaoEstoqueVendas", "TConPosicaoEstoqueVendas", "Posição de Estoque Vendas", "seis valores de filtro",
       {6}, {}},
      {"AbreConMovtoProdutosOpNota", "TConMovtoProdutosOpNota", "Consulta Resumo Movimento Produtos por Operação de Notas",
       "nove valores de filtro", {9}, {}},
      {"AbreConMovtoLoteProduto", "TConMovtoLoteProduto", "Consulta de Movimento de Lote de Produto",
       "onze valores de filtro", {11}, {}},
      {"AbreConMovtoNumeroSerie", "TConMovtoNumeroSerie", "Consulta de Movimento dos Números de Série",
       "oito valores de filtro", {8}, {}},
      {"AbreConPrevisaoEstoque", "TConPrevisaoEstoque", "Consulta de Movimento de Estoque",
       "produto, pedidos de compra, datas, pedidos de venda, insumos, produtos acabados, estoque mínimo", {8}, {}},
      {"AbreConRequisicao", "TConRequisicao", "Consulta Requisição",
       "requisição, funcionário, datas, produto, consolidado", {6}, {}},
      {"AbreConPedidosSaida", "TConPedidosSaida", "Consulta Pedidos de Venda", "dezoito valores de filtro", {18}, {}},
      {"AbreConProdutosDisponivelCliente", "TConProdutosDisponivelCliente", "Produtos Disponíveis Para Vendas por Cliente", "valores", {1}, {}},
      {"AbreConProdutosDisponivelVendas", "TConProdutosDisponivelVendas", "Produtos Disponíveis Para Vendas", "valores", {2}, {}},
      {"AbreConsultaDadosReceitaFederal", "TConsultaDadosReceitaFederal", "Consulta de Dados na Receita Federal", "documento", {1}, {}},
      {"AbreConsultaSituacaoCaixa", "TConsultaSituacaoCaixa", "Consulta da Situação de Momento dos Caixas", "", {0}, {}},
      {"AbreDataFaturamento", "TDataFaturamento", "Data de Faturamento", "liberação (1) ou estorno (0)", {1}, {}},
      {"AbreDuplicaProduto", "TDuplicaProduto", "Duplica Produto", "chave, máscara, tamanho variável", {3}, {}},
      {"AbreEmissaoEtiquetasPedidoVenda", "TEmissaoEtiquetasPedidoVenda", "Emissão de Etiquetas de Pedido de Venda", "valores", {1}, {}},
      {"AbreGeraNFEntradaPeloXML", "TGeraNFEntradaPeloXML", "Gera Nota de Entrada pelo XML", "arquivo", {1}, {}},
      {"AbreGeraNFEntradaPelaNFSaida", "TGeraNFEntradaPelaNFSaida", "Gera NF de Entrada pela NF de Saída", "", {0}, {}},
      {"AbreGeraNotaEntradaPedido", "TGeraNotaEntradaPedido", "Gerar Nota de Entrada através dos Pedidos de Compra", "", {0}, {}},
      {"AbreTributacaoNFEntrada", "TTributacaoNFEntrada", "Tributação Nota Fiscal de Entrada", "valores do item", {51}, {}},
      {"GeraNFSaidaPelosXML", "TGeraNFSaidaPeloXML", "Gera Nota de Saída pelo XML", "arquivos", {1}, {}},
      {"AbreGeraNotaSaidaPedido", "TGeraNotaSaidaPedido", "Gerar Nota através dos Pedidos de Venda", "serviço", {0, 1}, {}},
      {"AbreImportaOrcamentoExterno", "TImportaOrcamentoExterno", "Importa Orçamento Externo", "", {0}, {}},
      {"AbreImportaPedVendaExterno", "TImportaPedVendaExterno", "Importa Pedido de Venda Externo", "", {0}, {}},
      {"AbreImportaProdutosPeloXML", "TImportaProdutosPeloXML", "Importa Produtos pelo XML", "", {0}, {}},
      {"AbreImportaProdutosXLS", "TImportaProdutosXLS", "Importação de Produtos via arquivo CSV", "", {0}, {}},
      {"AbreLancalQtdesGradePedidoVenda", "TLancalQtdesGradePedidoVenda", "Lançamento de Quantidades por Grade", "produto, somente consulta, quantidade", {3}, {}},
      {"AbreLibConfigLocais", "TLibConfigLocais", "Configurações Locais", "", {0}, {}},
      {"AbreLibSelecaoEmpresas", "TLibSelecaoEmpresas", "Seleção de Empresas", "apenas seleciona", {1}, {}},
      {"AbreLibSobre", "TLibSobre", "Sobre o Sistema", "", {0}, {}},
      {"AbreLctoInventario", "TLctoInventario", "Lançamento Inventário", "produto, descrição, unidade, saldo, preço médio, valor, entidade, grade, unidade, operações, data, observação", {13}, {}},
      {"AbreLctoInventarioLoteProduto", "TLctoInventarioLoteProduto", "Lançamento Inventário", "produto, descrição, unidade, saldo, preço médio, valor, entidade, grade, unidade, estoque, operações, data, observação", {14}, {}},
      {"AbreLctoInventarioNumeroSerie", "TLctoInventarioNumeroSerie", "Lançamento Inventário", "produto, descrição, unidade, saldo, preço médio, valor, entidade, grade, unidade, operações, data, observação", {13}, {}},
      {"AbreLctoInventarioQtdeLoteProduto", "TLctoInventarioQtdeLoteProduto", "Lançamento Inventário - Quantidade de Estoque", "produto, descrição, unidade, saldo, entidade, grade, unidade, estoque, operações, data, observação", {12}, {}},
      {"AbreLctoInventarioQtdeNumeroSerie", "TLctoInventarioQtdeNumeroSerie", "Lançamento Inventário", "produto, descrição, unidade, saldo, entidade, grade, unidade, operações, data, observação", {11}, {}},
      {"AbreLctoInventarioValorizacao", "TLctoInventarioValorizacao", "Lançamento Inventário - Valorização do Estoque", "produto, descrição, unidade, saldo, preço médio, valor, entidade, grade, unidade, operações, data, observação", {13}, {}},
      {"AbreImpressaoEmpresas", "TImpressaoEmpresas", "Impressão Empresas", "", {0}, {}},
      {"AbreLimpaMovimentoAntigoBase", "TLimpaMovimentoAntigoBase", "Limpa Movimento Antigo", "", {0}, {}},
      {"AbreManEnderecosEntidade", "TManEnderecosEntidade", "Endereços do Cliente",
       "entidade, tipo[, endereço, número, complemento, bairro, cidade, UF, CEP, código IBGE, CNPJ]", {2, 11}, {}},
      {"AbreManInformacoesNFDevolucao", "TManInformacoesNFDevolucao", "Informações para Nota Fiscal de Devolução", "orçamento, pedido", {2}, {}},
      {"AbreManPrazosEntrega", "TManPrazosEntrega", "Prazos de Entrega", "quantidade", {1}, {}},
      {"AbreManifestacaoDFe", "TManifestacaoDFe", "Manifestação de Documento Fiscal Eletrônico (DF-e)", "", {0}, {}},
      {"AbreMudaStatusOrcamento", "TMudaStatusOrcamento", "Muda Situação Orçamento", "valores", {1}, {}},
      {"AbreMudaStatusPedidoCompra", "TMudaStatusPedidoCompra", "Muda Situação Pedido Compra", "valores", {1}, {}},
      {"AbreMudaStatusPedidoVenda", "TMudaStatusPedidoVenda", "Muda SituaçãoPedido Venda", "valores", {1}, {}},
      {"AbreOperacoesCRM", "TOperacoesCRM", "Eventos Relacionados", "", {0}, {}},
      {"AbrePerfilCliente", "TPerfilCliente", "Perfil Cliente", "chave", {1}, {}},
      {"AbrePesqEntidadeCnpjCpf", "TPesqEntidadeCnpjCpf", "Pesquisa Entidade Pelo Cnpj/Cpf", "tipo", {1}, {}},
      {"AbreSelInsumoBeneficiamento", "TSelInsumoBeneficiamento", "Insumo Beneficiamento", "produto", {1}, {}},
      {"AbreSelCEST", "TSelCEST", "Selação CEST", "NCM, CEST, automático", {3}, {}},
      {"AbreSelCamposMD", "TSelCamposMD", "Campos de Modelagem Dinâminca", "", {0}, {}},
      {"AbreSelConCarteiraPedidosEntrada", "TSelConCarteiraPedidosEntrada", "Seleção para Consulta a carteira de Pedidos de Compra", "", {0}, {}},
      {"AbreSelConCarteiraPedidosSaida", "TSelConCarteiraPedidosSaida", "Seleção para Consulta a carteira de Pedidos de Venda", "", {0}, {}},
      {"AbreSelConCotacao", "TSelConCotacao", "Seleção para Consulta de Cotação", "", {0}, {}},
      {"AbreSelConItensEstoqueTerceiros", "TSelConItensEstoqueTerceiros", "Seleção Consulta Itens Estoque", "", {0}, {}},
      {"AbreSelConItensPedidoFaturar", "TSelConItensPedidoFaturar", "Seleção para Consulta de Itens de Pedidos de Venda a Faturar", "", {0}, {}},
      {"AbreSelConMovtoEstoque", "TSelConMovtoEstoque", "Seleção Consulta de Movimento de Estoque", "valores", {1}, {}},
      {"AbreSelConMovtoLoteProduto", "TSelConMovtoLoteProduto", "Seleção Consulta Movimento de Lote de Produto", "", {0}, {}},
      {"AbreSelConMovtoNumeroSerie", "TSelConMovtoNumeroSerie", "Seleção Consulta Movimento de Número de Série", "", {0}, {}},
      {"AbreSelConNotasEntrada", "TSelConNotasEntrada", "Seleção para Consulta de Notas de Entrada", "", {0}, {}},
      {"AbreSelConPedidoCompraPorGrupo", "TSelConPedidoCompraPorGrupo", "Seleção Consulta Pedido de Compra por Grupo", "", {0}, {}},
      {"AbreSelConPedidoCompraPorGrupoGrade", "TSelConPedidoCompraPorGrupoGrade", "Seleção Consulta Pedido de Compra por Grupo e Grade", "", {0}, {}},
      {"AbreSelConPrevisaoEstoque", "TSelConPrevisaoEstoque", "Seleção Consulta de Movimento de Estoque", "valores", {1}, {}},
      {"AbreSelConProdutos", "TSelConProdutos", "Seleção Consulta", "valores", {1}, {}},
      {"AbreSelConProdutosPorCliente", "TSelConProdutosPorCliente", "Seleção Consulta de Produtos por Clientes", "valores", {1}, {}},
      {"AbreSelConProgEntregaPedidoEntrada", "TSelConProgEntregaPedidoEntrada", "Seleção da programação de entrega de Pedidos de entrada", "", {0}, {}},
      {"AbreSelConProgEntregaPedidoSaida", "TSelConProgEntregaPedidoSaida", "Seleção da programação de entrega de Pedidos de saida", "", {0}, {}},
      {"AbreSelConRequisicao", "TSelConRequisicao", "Seleção para Consulta de Requisição", "valores", {1}, {}},
      {"AbreSelConResumoImpostos", "TSelConResumoImpostos", "Seleção Consulta de Resumo de Impostos", "valores", {1}, {}},
      {"AbreSelConResumoMvtoProdutos", "TSelConResumoMvtoProdutos", "Seleção Consulta Resumo de Produtos", "valores", {1}, {}},
      {"AbreSelConSaldoEstoque", "TSelConSaldoEstoque", "Seleção Consulta de Saldo de Estoque", "", {0}, {}},
      {"AbreSelConsultaCustoVenda", "TSelConsultaCustoVenda", "Seleção Consulta Comparativo de Preços de Custo e Venda por", "valores", {1}, {}},
      {"AbreSelConsultaEntidades", "TSelConsultaEntidades", "Seleção de Impressão de", "tipo, exportação", {0, 2}, {}},
      {"AbreSelConsultaItensEstoque", "TSelConsultaItensEstoque", "Seleção Consulta Itens Estoque", "", {0}, {}},
      {"AbreSelConsultaMetasVendedor", "TSelConsultaMetasVendedor", "Seleção Consulta Metas por Vendedor", "", {0}, {}},
      {"AbreSelConsultaNotasSaida", "TSelConsultaNotasSaida", "Seleção para consulta de Notas de Saída", "valores", {1}, {}},
      {"AbreSelConsultaOrcamento", "TSelConsultaOrcamento", "Seleção para consulta de Orçamentos", "", {0}, {}},
      {"AbreSelConsultaPedidosEntrada", "TSelConsultaPedidosEntrada", "Seleção para consulta de Pedidos de Compra", "", {0}, {}},
      {"AbreSelConsultaPedidosSaida", "TSelConsultaPedidosSaida", "Seleção para Consulta de Pedidos de Venda", "", {0}, {}},
      {"AbreSelConsultaPosicaoCompras", "TSelConsultaPosicaoCompras", "Consulta Posição Compras", "", {0}, {}},
      {"AbreSelConsultaPosicaoEstoqueVendas", "TSelConsultaPosicaoEstoqueVendas", "Seleção Consulta Posição Estoque Vendas", "", {0}, {}},
      {"AbreSelConsultaPrecos", "TSelConsultaPrecos", "Seleção Consulta Preços", "valores", {1}, {}},
      {"AbreSelConsultaReferencia", "TSelConsultaReferencia", "Seleção Consulta Referencia Comercial", "", {0}, {}},
      {"AbreSelConsultaProdutosVendedor", "TSelConsultaProdutosVendedor", "Seleção Consulta Produtos por Vendedor", "", {0}, {}},
      {"AbreSelConsultaVendedores", "TSelConsultaVendedores", "Seleção Consulta Vendedores", "", {0}, {}},
      {"AbreSelDuplicaNFSaida", "TSelDuplicaNFSaida", "Duplica Nota Fiscal", "série, nota", {2}, {}},
      {"AbreSelDuplicaOrcamento", "TSelDuplicaOrcamento", "Duplica Orçamento", "orçamento", {1}, {}},
      {"AbreSelDuplicaPedidoVenda", "TSelDuplicaPedidoVenda", "Duplica Pedido de Venda", "pedido", {1}, {}},
      {"AbreSelTransferePedidoVenda", "TSelTransferePedidoVenda", "Transfere Pedido de Venda", "empresa de origem",
       {1}, {}},
      {"AbreSelEmailEntidade", "TSelEmailEntidade", "Seleção de E-mail", "entidade, contato, endereços", {3}, {}},
      {"AbreSelEmissaoComprovanteDevolucao", "TSelEmissaoComprovanteDevolucao", "Emissão de Comprovante de Devolução",
       "devolução, lista, fecha após imprimir", {1, 3}, {}},
      {"AbreSelEmissaoOrcamento", "TSelEmissaoOrcamento", "Emissão de Orcamento", "orçamento, lista, fecha após imprimir",
       {1, 3}, {}},
      {"AbreSelEmissaoRequisicao", "TSelEmissaoRequisicao", "Emissão de Requisições",
       "requisição, lista, fecha após imprimir", {1, 3}, {}},
      {"AbreSelEmissaoPedidoVenda", "TSelEmissaoPedidoVenda", "Emissão de Pedidos de Vendas",
       "pedido, lista, fecha após imprimir, imprime direto", {1, 4}, {}},
      {"AbreSelEmissaoNotaSaida", "TSelEmissaoNotaSaida", "Impressão Nota Saida", "série, nota inicial, nota final",
       {3}, {}},
      {"AbreSelPreNotaFaturamento", "TSelPreNotaFaturamento", "Seleção de Pré Nota para Faturamento", "", {0}, {}},
      {"AbreSelEmissaoPreNota", "TSelEmissaoPreNota", "Emissão de Pré-Nota", "pré-nota", {1}, {}},
      {"AbreSelImpEtiquetaProdutos", "TSelImpEtiquetaProdutos", "Seleção Impressão de Etiquetas de Produtos", "valores", {1}, {}},
      {"AbreSelImpressaoEtiquetasEntidades", "TSelImpressaoEtiquetasEntidades", "Seleção Impressão de Etiquetas Entidades", "", {0}, {}},
      {"AbreSelImpressaoTabelasPrecos", "TSelImpressaoTabelasPrecos", "Seleção Impressão Tabelas de Preço", "", {0}, {}},
      {"AbreSelItemOrcamento", "TSelItemOrcamento", "Seleção de Item de Orçamento", "", {0}, {}},
      {"AbreSelMovtoProdutosOpNota", "TSelMovtoProdutosOpNota", "Seleção Consulta de Movimento de Estoque por Operação de Nota", "", {0}, {}},
      {"AbreSelProdutosPorEAN", "TSelProdutosPorEAN", "Produtos por Código de Barras", "produto, código de barras, NCM, descrição", {4}, {}},
      {"AbreSelQtdesGradeProdutos", "TSelQtdesGradeProdutos", "Seleção Grade Produto", "produto", {1}, {}},
      {"AbreSelRelClientesPorVendedor", "TSelRelClientesPorVendedor", "Seleção Relatório de Clientes por Vendedor", "", {0}, {}},
      {"AbreSelRelClientesSemPedidoPeriodo", "TSelRelClientesSemPedidoPeriodo", "Cliente sem Pedidos no Periodo", "", {0}, {}},
      {"AbreSelRelComissaoSobreNotas", "TSelRelComissaoSobreNotas", "Seleção Relatório de Comissão sobre Notas", "", {0}, {}},
      {"AbreSelRelCotacao", "TSelRelCotacao", "Seleção para Relatório de Cotação", "", {0}, {}},
      {"AbreSelRelCustoItemOrcamento", "TSelRelCustoItemOrcamento", "Seleção para Relatório de Custo de Ítens Orçamento", "valores", {2}, {}},
      {"AbreSelRelDemonstrativoDeVendas", "TSelRelDemonstrativoDeVendas", "Seleção Relatório Demonstrativo de Vendas", "valores", {1}, {}},
      {"AbreSelRelEntregasPendentes", "TSelRelEntregasPendentes", "Seleção do Relatório de Entregas Pendetes", "", {0}, {}},
      {"AbreSelRelFaturamentoProdutosXClientes", "TSelRelFaturamentoProdutosXClientes", "Seleção para relatório de Faturamento de Produtos X Clientes", "", {0}, {}},
      {"AbreSelRelMovimentoCaixa", "TSelRelMovimentoCaixa", "Seleção para Relatório de Movimento Caixa", "", {0}, {}},
      {"AbreSelRelMovtoEntregasPedidoVenda", "TSelRelMovtoEntregasPedidoVenda", "Seleção para Relatório de Movimento de Entregas dos Pedidos de Venda", "", {0}, {}},
      {"AbreSelRelNotasEntrada", "TSelRelNotasEntrada", "Seleção para Relatório de Notas de Entrada", "valores", {1}, {}},
      {"AbreSelRelNotasEntradaCentroCusto", "TSelRelNotasEntradaCentroCusto", "Seleção para Relatório de Notas de Entrada por Centro de Custo", "valores", {1}, {}},
      {"AbreSelRelOrcamento", "TSelRelOrcamento", "Seleção para Impressão de Orçamentos", "valores", {1}, {}},
      {"AbreSelRelOrcamentosAprovados", "TSelRelOrcamentosAprovados", "Orçamentos Aprovados", "", {0}, {}},
      {"AbreSelRelPedidosCompraComEntrega", "TSelRelPedidosCompraComEntrega", "Seleção para Relatório de Pedidos de Compra com Entregas", "", {0}, {}},
      {"AbreSelRelPedidosEntrada", "TSelRelPedidosEntrada", "Seleção relatório de Pedidos de Compra", "valores", {1}, {}},
      {"AbreSelRelPedidosEntradaCentroCusto", "TSelRelPedidosEntradaCentroCusto", "Seleção relatório de Pedidos de Entrada por Centro de Custo", "valores", {1}, {}},
      {"AbreSelRelPedidosSaida", "TSelRelPedidosSaida", "Seleção para Relatório de Pedidos de Saida", "valores", {1}, {}},
      {"AbreSelRelPedidosSaidaComEntrega", "TSelRelPedidosSaidaComEntrega", "Seleção para Relatório de Pedidos de Saida com Entregas", "", {0}, {}},
      {"AbreSelRelPositivacaoClientes", "TSelRelPositivacaoClientes", "Seleção para Relatório de Positivação de Clientes", "valores", {1}, {}},
      {"AbreSelPedidosParaEntrega", "TSelPedidosParaEntrega", "Seleção de Pedidos para Entrega", "cliente", {1}, {}},
      {"AbreSelRelPrecos2Tabelas", "TSelRelPrecos2Tabelas", "Seleção Impressão Tabelas de Preço", "", {0}, {}},
      {"AbreSelRelProdutos", "TSelRelProdutos", "Seleção para Relatório de Produtos", "valores", {1}, {}},
      {"AbreSelRelProdutosSemFaturamentoPeriodo", "TSelRelProdutosSemFaturamentoPeriodo", "Relatório de Produtos sem Faturamento  no Período", "", {0}, {}},
      {"AbreSelRelProdutosSemPedidoPeriodo", "TSelRelProdutosSemPedidoPeriodo", "Relatório de Produtos sem Pedidos  no Período", "", {0}, {}},
      {"AbreSelRelProgramacaoEntregaPedidoCompra", "TSelRelProgramacaoEntregaPedidoCompra", "Seleção para Relatório de Pedidos de Compra - Programação de Entrega", "", {0}, {}},
      {"AbreSelRelProgramacaoEntregaPedidoVenda", "TSelRelProgramacaoEntregaPedidoVenda", "Seleção para Relatório de Pedidos de Saida - Programação de Entrega", "", {0}, {}},
      {"AbreSelRelRankingProdutos", "TSelRelRankingProdutos", "Seleção Relatório Ranking Produtos", "", {0}, {}},
      {"AbreSelRelRequisicao", "TSelRelRequisicao", "Seleção para Relatório de Requisição", "valores", {1}, {}},
      {"AbreSelRelRequisicaoCompra", "TSelRelRequisicaoCompra", "Relatório de Requisição de Compra", "", {0}, {}},
      {"AbreSelRelatorioCentroCusto", "TSelRelatorioCentroCusto", "Seleção para Impressão das Tabelas Centro Custo", "valores", {1}, {}},
      {"AbreSelRelatorioClassFinanceira", "TSelRelatorioClassFinanceira", "Seleção para Impressão das Tabelas Classificação Financeira", "valores", {1}, {}},
      {"AbreSelRelatorioCuponsFiscais", "TSelRelatorioCuponsFiscais", "Seleção para relatório de Notas de Saída", "valores", {1}, {}},
      {"AbreSelRelatorioFaturamento", "TSelRelatorioFaturamento", "Seleção para Relatório de Faturamento", "valores", {1}, {}},
      {"AbreSelRelatorioGrupoEmpresas", "TSelRelatorioGrupoEmpresas",
       "Seleção para Impressão das Tabelas Grupos Empresas", "", {0}, {}},
      {"AbreSelRelatorioGrupoEntidades", "TSelRelatorioGrupoEntidades", "Seleção para Grupo Entidades", "", {0}, {}},
      {"AbreSelRelatorioHistorico", "TSelRelatorioHistorico", "Seleção para Impressão Tabela Históricos", "", {0}, {}},
      {"AbreSelRelatorioNotasSaida", "TSelRelatorioNotasSaida", "Seleção para relatório de Notas de Saída", "valores", {1}, {}},
      {"AbreSelRelatorioOperacaoNota", "TSelRelatorioOperacaoNota", "Seleção para Impressão das Operações de Notas", "", {0}, {}},
      {"AbreSelRelClassificacaoFiscalIpi", "TSelRelClassificacaoFiscalIpi", "Relatório de Classificação Fiscal", "", {0}, {}},
      {"AbreSelRelatorioMensagemPadrao", "TSelRelatorioMensagemPadrao", "Seleção para Impressão das Mensagens Padrões", "", {0}, {}},
      {"AbreSelRelatorioNaturezasFiscais", "TSelRelatorioNaturezasFiscais", "Seleção para Impressão das Naturezas Ficais", "", {0}, {}},
      {"AbreSelRelatorioEstoque", "TSelRelatorioEstoque", "Seleção para Relatório Tabela Estoque", "", {0}, {}},
      {"AbreSelRelatorioGrupoProdutos", "TSelRelatorioGrupoProdutos", "Seleção para Grupo Produtos", "", {0}, {}},
      {"AbreSelRelatorioOperacaoFisica", "TSelRelatorioOperacaoFisica", "Seleção para Impressão das Operações Físicas", "", {0}, {}},
      {"AbreSelRelatorioTabelasPrecos", "TSelRelatorioTabelasPrecos", "Seleção para Impressão das Tabelas Preços", "", {0}, {}},
      {"AbreSelRelatorioTiposGrades", "TSelRelatorioTiposGrades", "Seleção para Impressão das Tabelas Tipos de Grades", "", {0}, {}},
      {"AbreSelRelatorioUnidadeMedida", "TSelRelatorioUnidadeMedida", "Seleção para Relatório Tabela Unidade Medida", "", {0}, {}},
      {"AbreSelRelatorioRegiao", "TSelRelatorioRegiao", "Seleção para Relatório Tabela Região", "", {0}, {}},
      {"AbreSelRelatorioSerieNota", "TSelRelatorioSerieNota", "Seleção para Série Nota", "", {0}, {}},
      {"AbreSelRelatorioCondicaoPagamento", "TSelRelatorioCondicaoPagamento",
       "Seleção para Impressão Tabela Condição Pagamento", "", {0}, {}},
      {"AbreSelRelatorioNivelAreas", "TSelRelatorioNivelAreas", "Seleção para Impressão das Tabelas Nivel Áreas", "", {0}, {}},
      {"AbreSelRelatorioAreas", "TSelRelatorioAreas", "Seleção para Impressão das Áreas", "", {0}, {}},
      {"AbreSelRelatorioRateioAreasEmpresa", "TSelRelatorioRateioAreasEmpresa",
       "Seleção para Impressão Rateio Áreas Empresas", "", {0}, {}},
      {"AbreSelRelatorioRateioCentroCusto", "TSelRelatorioRateioCentroCusto",
       "Seleção para Impressão das Tabelas Rateio Centro Custo", "", {0}, {}},
      {"AbreSelRelatorioBancos", "TSelRelatorioBancos", "Seleção para Impressão Bancos", "", {0}, {}},
      {"AbreSelRelatorioAdmCartao", "TSelRelatorioAdmCartao", "Seleção para Impressão Tabela Administradora Cartão ",
       "", {0}, {}},
      {"AbreTransferenciaMovimentoEntidades", "TTransferenciaMovimentoEntidades", "Transferencia de Movimento de Entidades", "", {0}, {}},
  };
  // A listed screen's entry comes from its definition: its routine takes the
  // key, which a routine without arguments may leave out; one with an opener
  // of its own takes the key and, optionally, the values its arguments name after it.
  for (const DefinicaoTela* Tela : TelasDasAreas())
    Rotinas.push_back({Tela->Rotina.c_str(), Tela->Classe.c_str(), Tela->Caption.c_str(), Tela->Argumentos.c_str(),
                       QuantidadesDaTela(*Tela), [Tela](TComponent* Dono, const TValoresAbertura& Valores) {
                         // A listed screen takes integers only, so the Inteiro of each value is
                         // copied and a text or a date arrives as 0. The lambda keeps the
                         // definition's pointer, which stays good because the definitions are
                         // globals; the row's c_str() pointers rest on the same lifetime.
                         std::vector<int> Inteiros;
                         for (const TValorAbertura& V : Valores) Inteiros.push_back(V.Inteiro);
                         // The answer is dropped here because Abre returns nothing.
                         // AbreRotinaPorNome calls AbreTelaListada itself for a listed screen
                         // given integers, and does pass the answer on.
                         AbreTelaListada(*Tela, Dono, Inteiros);
                       }});
  // Returns the first row of that name, so a literal row wins over a listed one. The names are
  // const char*, hence the std::string: comparing the bare pointers would compare addresses.
  const auto Entrada = [&Rotinas](const char* Nome) -> TRotinaAbertura& {
    for (TRotinaAbertura& R : Rotinas)
      if (std::string(R.Nome) == Nome) return R;
    // A misspelt name in one of the hooks below fails here, on the first use of the table, instead
    // of leaving a form without its opener unnoticed.
    throw std::logic_error(std::string("Rotina de abertura desconhecida: ") + Nome);
  };
  // For forms that answer nothing to a caller by name: only Abre is set, so AbreRotina returns 0
  // for them whatever the user did. On the row of a listed screen this replaces the generic opener
  // made above.
  const auto Liga = [&Entrada](const char* Nome, TAbreForm Abre) { Entrada(Nome).Abre = std::move(Abre); };
  // Sets both ways in: Responde, which AbreRotina prefers and whose answer it returns, and Abre,
  // which runs the same function and drops the answer. Abre is needed as well, because
  // RotinaDisponivel and AbreRotinaPorNomeValores take a row without it for a form that is not
  // available.
  const auto LigaComResposta = [&Entrada](const char* Nome, TAbreFormResposta Responde) {
    TRotinaAbertura& R = Entrada(Nome);
    // Captured by copy, since the openers stay in the table long after this call has ended.
    R.Abre = [Responde](TComponent* Dono, const TValoresAbertura& Valores) { Responde(Dono, Valores); };
    R.Responde = Responde;
  };
  // Opened by the plain entries (the menu, AbreRotinaNomeada), it answers into a copy that is dropped.
  const auto LigaComValores = [&Entrada, &LigaComResposta](const char* Nome, TAbreFormValores Devolve) {
    // The function may change its values, while the plain way in gets them const; working on a
    // copy lets one function serve both. This lambda takes its own copy of Devolve, so it has to
    // come before the std::move below, which gives Devolve away.
    LigaComResposta(Nome, [Devolve](TComponent* Dono, const TValoresAbertura& Valores) {
      TValoresAbertura Copia = Valores;
      return Devolve(Dono, Copia);
    });
    // Set without the copy in between, so the changes reach the list that AbreRotinaPorNomeValores
    // passes in and then writes back to its caller.
    Entrada(Nome).DevolveValores = std::move(Devolve);
  };
  // From here on the values are unpacked by position, in the order the row names them. at() raises
  // std::out_of_range on a list that is too short, where [] would read past its end; the openers
  // that use [] test the size first.
  Liga("AbreLibSobre", [](TComponent* Dono, const TValoresAbertura&) { AbreLibSobre(Dono); });
  Liga("AbreAlteraSenha", [](TComponent* Dono, const TValoresAbertura&) { AbreAlteraSenha(Dono); });
  // The number typed comes back as a text in the fourth value; the maximum
  // (third) is an integer or a number as text.
  LigaComValores("AbreAlteraValor", [](TComponent* Dono, TValoresAbertura& V) {
    // A text that is not a number counts as 0, here and for the maximum.
    long double Valor = TentaLeReal(V.at(3).Texto).value_or(0);
    // The kind is tested because a whole maximum may come as an integer, while one with decimals
    // has to come as a text. Both end up as long double.
    const long double Maximo = V.at(2).Tipo == TValorAbertura::vaTexto ? TentaLeReal(V.at(2).Texto).value_or(0)
                                                                       : V.at(2).Inteiro;
    // On cancel nothing has been written yet, so the caller keeps the number it passed and gets 0
    // as the answer.
    if (!AbreAlteraValor(Dono, Valor, V.at(1).Inteiro, Maximo, V.at(0).Texto)) return 0;
    // The text gets as many decimals as the dialog was given: with 2, the number 12.5 comes back
    // with two decimal places. Only Texto is replaced and not the kind, so the caller has to pass
    // the fourth value as a text to get the number back.
    V.at(3).Texto = Utf8::Apara(Str(30, V.at(1).Inteiro, false, Valor));
    return 1;
  });
  // The two numbers typed come back as texts in the last two values; a
  // limit is an integer or a number as text.
  LigaComValores("AbreAltera2Valores", [](TComponent* Dono, TValoresAbertura& V) {
    // Reads a value by its kind, so limits and starting values may each come as integer or text.
    // The positions follow the row: the title and legends at 0 to 2, the decimals at 3, the limits
    // at 4 and 5, the values at 6 and 7.
    const auto Numero = [&V](size_t I) {
      return V.at(I).Tipo == TValorAbertura::vaTexto ? TentaLeReal(V.at(I).Texto).value_or(0)
                                                     : static_cast<long double>(V.at(I).Inteiro);
    };
    long double Valor1 = Numero(6), Valor2 = Numero(7);
    const int Decimais = V.at(3).Inteiro;
    if (!AbreAltera2Valores(Dono, Valor1, Valor2, Decimais, V.at(0).Texto, V.at(1).Texto, V.at(2).Texto, Numero(4),
                            Numero(5)))
      return 0;
    // Replaced as whole values, so they are texts afterwards even if integers came in.
    // AbreRotinaPorNomeValores still goes by the type its caller used, and an integer place would
    // receive Inteiro, which is 0 in a text. Both numbers should therefore be passed as texts.
    V.at(6) = TValorAbertura::DeTexto(Utf8::Apara(Str(30, Decimais, false, Valor1)));
    V.at(7) = TValorAbertura::DeTexto(Utf8::Apara(Str(30, Decimais, false, Valor2)));
    return 1;
  });
  // The row accepts exactly one value, so the 0 for an empty list serves only a caller that runs
  // Abre itself, without the count check of RotinaComValores. The same goes for the other rows
  // with the single count 1 whose openers test empty().
  Liga("AbreCadConfigKovraLoja", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreCadConfigKovraLoja(Dono, Valores.empty() ? 0 : Valores[0].Inteiro);
  });
  Liga("AbreLimpaMovimentoAntigoBase",
       [](TComponent* Dono, const TValoresAbertura&) { AbreLimpaMovimentoAntigoBase(Dono); });
  // Raises on an empty list instead of assuming a key. Opened by name without a value,
  // AbreRotinaPorNome puts a 0 in first, so this opener is then reached with the key 0.
  Liga("AbreAtualizacaoCadCliente", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreAtualizacaoCadCliente(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreOperacoesCRM", [](TComponent* Dono, const TValoresAbertura&) { AbreOperacoesCRM(Dono); });
  Liga("AbrePerfilCliente", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbrePerfilCliente(Dono, Valores.at(0).Inteiro);
  });
  // The answers through out-parameters are left to the callers of the code.
  Liga("AbrePesqEntidadeCnpjCpf", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // These variables only receive what the dialog hands out and end with the call. The value is
    // read as a text, so an integer passed here would arrive as an empty one.
    std::string Documento;
    TDadosReceitaFederal Dados;
    bool TemPapel = false;
    int Pk = 0;
    AbrePesqEntidadeCnpjCpf(Dono, Valores.at(0).Texto, Documento, Dados, TemPapel, Pk);
  });
  Liga("AbreConsultaDadosReceitaFederal", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // One record lends its fields to the nine out-parameters, in the order the function asks for
    // them, and is dropped with them.
    TDadosReceitaFederal D;
    AbreConsultaDadosReceitaFederal(Dono, Valores.at(0).Texto, D.RazaoSocial, D.CEP, D.UF, D.Cidade, D.Bairro,
                                    D.Complemento, D.Numero, D.Endereco, D.Fantasia);
  });
  // With eleven values the address chosen comes back in the nine after the kind.
  LigaComValores("AbreManEnderecosEntidade", [](TComponent* Dono, TValoresAbertura& V) {
    // Starts empty: the nine address values of the long form are not read, they are only places
    // for the answer.
    TRecEnderecoEntidade E;
    if (!AbreManEnderecosEntidade(Dono, V.at(0).Inteiro, V.at(1).Texto, E)) return 0;
    // The short form asks only whether an address was chosen. The row accepts 2 or 11 values, so
    // past this test the positions up to 10 exist.
    if (V.size() < 11) return 1;
    // The array fixes the order of the answer: Endereco goes to V[2], Numero to V[3] and the
    // seventh, CEP, to V[8]. CodigoIbge follows at 9 outside the array because it is an integer
    // and not a text.
    const std::string* Textos[] = {&E.Endereco, &E.Numero, &E.Complemento, &E.Bairro, &E.Municipio, &E.UF, &E.CEP};
    for (size_t I = 0; I < std::size(Textos); ++I) V[2 + I].Texto = *Textos[I];
    V[9].Inteiro = E.CodigoIbge;
    V[10].Texto = E.CNPJ;
    return 1;
  });
  // The second value counts only when it is exactly 1. The row takes none or two values, so a
  // single 3 given to AbreRotinaPorNome is completed to {3, 0} and opens without the export.
  Liga("AbreSelConsultaEntidades", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Without values (the customers' print button): the customers' list.
    AbreSelConsultaEntidades(Dono, Valores.empty() ? 0 : Valores[0].Inteiro,
                             Valores.size() > 1 && Valores[1].Inteiro == 1);
  });
  Liga("AbreSelConsultaReferencia", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaReferencia(Dono); });
  Liga("AbreSelCamposMD", [](TComponent* Dono, const TValoresAbertura&) { AbreSelCamposMD(Dono); });
  Liga("AbreImpressaoEmpresas", [](TComponent* Dono, const TValoresAbertura&) { AbreImpressaoEmpresas(Dono); });
  Liga("AbreSelRelatorioGrupoEmpresas",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioGrupoEmpresas(Dono); });
  Liga("AbreSelConsultaVendedores", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaVendedores(Dono); });
  Liga("AbreSelImpressaoEtiquetasEntidades",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelImpressaoEtiquetasEntidades(Dono); });
  Liga("AbreSelRelatorioGrupoEntidades",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioGrupoEntidades(Dono); });
  Liga("AbreSelRelatorioRegiao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioRegiao(Dono); });
  Liga("AbreSelRelatorioSerieNota", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioSerieNota(Dono); });
  Liga("AbreSelRelatorioCondicaoPagamento",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioCondicaoPagamento(Dono); });
  Liga("AbreSelRelatorioNivelAreas", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioNivelAreas(Dono); });
  Liga("AbreSelRelatorioAreas", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioAreas(Dono); });
  Liga("AbreSelRelatorioRateioAreasEmpresa",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioRateioAreasEmpresa(Dono); });
  Liga("AbreSelRelatorioRateioCentroCusto",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioRateioCentroCusto(Dono); });
  // Any number but 0 counts as yes, here and in the next routine. The report selections that test
  // for 1 would take a 2 as no.
  Liga("AbreSelRelatorioCentroCusto", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelatorioCentroCusto(Dono, !Valores.empty() && Valores[0].Inteiro != 0);
  });
  Liga("AbreSelRelatorioClassFinanceira", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelatorioClassFinanceira(Dono, !Valores.empty() && Valores[0].Inteiro != 0);
  });
  Liga("AbreSelRelatorioHistorico", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioHistorico(Dono); });
  Liga("AbreSelRelatorioBancos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioBancos(Dono); });
  Liga("AbreSelRelatorioAdmCartao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioAdmCartao(Dono); });
  // The mode comes as a text.
  Liga("AbreRenumeraNotaSaida", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Only a missing value becomes "N"; an empty text goes on as it is.
    AbreRenumeraNotaSaida(Dono, Valores.empty() ? "N" : Valores[0].Texto);
  });
  // The kind of order comes as a text; none: the sales orders.
  Liga("AbreRenumeraPedidos", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Unlike the invoices above, an empty text takes the default too. An integer value has no text
    // set, so a 0 passed in also ends up as "V".
    AbreRenumeraPedidos(Dono, Valores.empty() || Valores[0].Texto.empty() ? "V" : Valores[0].Texto);
  });
  Liga("AbreReprocessaLancamentoEstoque", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Without a value the mode is "S", not the "N" of AbreRenumeraNotaSaida. The name has no
    // literal row: the listed screens supply it, and this opener takes the place of their generic
    // one, which would have lost the text.
    AbreReprocessaLancamentoEstoque(Dono, Valores.empty() ? "S" : Valores[0].Texto);
  });
  Liga("AbreTransferenciaMovimentoEntidades",
       [](TComponent* Dono, const TValoresAbertura&) { AbreTransferenciaMovimentoEntidades(Dono); });
  Liga("AbreSelRelatorioOperacaoNota",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioOperacaoNota(Dono); });
  Liga("AbreCadValoresMoedas", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The date is read from Data without a look at the kind, so the caller has to pass a value
    // made by DeData. DataAberta, used by the consultations below, is the reader that tolerates
    // other kinds.
    AbreCadValoresMoedas(Dono, Valores.at(0).Inteiro, Valores.at(1).Data);
  });
  // The available credit is answered to the callers of the code.
  Liga("AbreConLimiteCredito", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The second value switches the display only when it is 1. As Abre returns nothing, AbreRotina
    // answers 0 for this form; the document screens get the function itself through
    // InstalaDialogosDocumentos.
    AbreConLimiteCredito(Dono, Valores.at(0).Inteiro, Valores.at(1).Inteiro == 1);
  });
  Liga("AbreConObsCliente", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreConObsCliente(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreManInformacoesNFDevolucao", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreManInformacoesNFDevolucao(Dono, Valores.at(0).Inteiro, Valores.at(1).Inteiro);
  });
  Liga("AbreSelEmissaoPedidoCompra", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelEmissaoPedidoCompra(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreSelEmissaoPedidoFaseExterna", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelEmissaoPedidoFaseExterna(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreSelEmissaoCotacao", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The list of keys is optional. With one value an empty text takes its place, and the size is
    // tested first because a second value may not be there.
    AbreSelEmissaoCotacao(Dono, Valores.at(0).Inteiro, Valores.size() > 1 ? Valores[1].Texto : std::string());
  });
  Liga("AbreMudaStatusPedidoCompra", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreMudaStatusPedidoCompra(Dono, Valores.at(0).Inteiro);
  });
  // The dialog's own integer goes back through AbreRotina unchanged, not reduced to 1 or 0 as for
  // the confirmations further down. A caller by name has only this number to judge the outcome by.
  LigaComResposta("AbreSelDuplicaPedidoCompra", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreSelDuplicaPedidoCompra(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreMudaStatusPedidoVenda", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreMudaStatusPedidoVenda(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreMudaStatusOrcamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreMudaStatusOrcamento(Dono, Valores.at(0).Inteiro);
  });
  // The count dialogs take their values as texts and keys; they answer 1 when they posted.
  const auto LigaContagem = [&LigaComResposta](const char* Nome, bool (*Abre)(TComponent*, const TDadosContagem&),
                                               bool ComValores, bool ComEstoque) {
    // Captures by value, because the function pointer and the flags are parameters of LigaContagem
    // and are gone by the time the form is opened.
    LigaComResposta(Nome, [=](TComponent* Dono, const TValoresAbertura& Valores) {
      std::vector<TValorRotina> V;
      // Turns the opening values into the int or string variants that DadosContagem reads. Only
      // texts stay texts: a value of the date kind would go in as its Inteiro, so the date of the
      // count has to be passed as a text. Naming the int type in the other branch picks the
      // integer alternative outright.
      for (const TValorAbertura& A : Valores)
        if (A.Tipo == TValorAbertura::vaTexto)
          V.emplace_back(A.Texto);
        else
          V.emplace_back(std::in_place_type<int>, A.Inteiro);
      // The flags tell DadosContagem which positions the list has. The shortest list has 11
      // values; ComValores stands for the average price and the value, ComEstoque for the stock.
      // Both together make 11 + 2 + 1 = 14, the count in the row of AbreLctoInventarioLoteProduto.
      // Flags and row have to change together, or the values after the difference are read from
      // the wrong places.
      return Abre(Dono, DadosContagem(V, ComValores, ComEstoque)) ? 1 : 0;
    });
  };
  // With prices and without a stock the list has 13 values, as in the rows of this dialog, the
  // valuation and the serial numbers.
  LigaContagem("AbreLctoInventario", AbreLctoInventario, true, false);
  LigaContagem("AbreLctoInventarioValorizacao", AbreLctoInventarioValorizacao, true, false);
  LigaContagem("AbreLctoInventarioLoteProduto", AbreLctoInventarioLoteProduto, true, true);
  LigaContagem("AbreLctoInventarioNumeroSerie", AbreLctoInventarioNumeroSerie, true, false);
  // The two quantity dialogs have no price columns: 12 values with the stock, 11 without it.
  LigaContagem("AbreLctoInventarioQtdeLoteProduto", AbreLctoInventarioQtdeLoteProduto, false, true);
  LigaContagem("AbreLctoInventarioQtdeNumeroSerie", AbreLctoInventarioQtdeNumeroSerie, false, false);
  // The row asks for the series and the invoice. Opened by name with the series alone,
  // AbreRotinaPorNome fills the invoice in with 0.
  LigaComResposta("AbreSelDuplicaNFSaida", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreSelDuplicaNFSaida(Dono, Valores.at(0).Inteiro, Valores.at(1).Inteiro);
  });
  LigaComResposta("AbreSelPreNotaFaturamento",
                  [](TComponent* Dono, const TValoresAbertura&) { return AbreSelPreNotaFaturamento(Dono); });
  // Into the owning schedule's selection; opened otherwise, into a copy of its columns that is dropped.
  LigaComResposta("AbreSelPedidosParaEntrega", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The owner is more than a parent here. If it is a TTelaGenerica with a dataset named
    // cdsSelecaoItens, the choice goes into that dataset and outlives the dialog. The cast gives
    // null for another kind of owner and for no owner at all, and both go on to the copy below.
    auto* Tela = dynamic_cast<TTelaGenerica*>(Dono);
    if (TKvClientDataSet* Selecao = Tela ? Tela->DataSetPorNome("cdsSelecaoItens") : nullptr)
      return AbreSelPedidosParaEntrega(Dono, Valores.at(0).Inteiro, *Selecao) ? 1 : 0;
    TKvClientDataSet Copia;
    // The copy gets its columns from the first memory dataset of the CadProgramacaoEntrega
    // definition. That definition must keep at least one, as front() on an empty list is
    // undefined, and its first has to stay the one with the selection's columns.
    PreparaMemoria(Copia, CadProgramacaoEntrega.Memorias.front());
    return AbreSelPedidosParaEntrega(Dono, Valores.at(0).Inteiro, Copia) ? 1 : 0;
  });
  // The paths come as one text, a line each; 1 when the dialog closed on the last file.
  LigaComResposta("GeraNFSaidaPelosXML", [](TComponent* Dono, const TValoresAbertura& Valores) {
    std::vector<std::string> Arquivos;
    const std::string& Texto = Valores.at(0).Texto;
    // Splits the text by hand at each CR LF. In "a.xml\r\nb.xml", 12 characters long, the first
    // round ends at 5 and keeps the characters 0 to 4, and the second starts at 7 and runs to the
    // end. An empty text never enters the loop, so the list stays empty.
    for (size_t Inicio = 0; Inicio < Texto.size();) {
      // find gives npos when no line end is left, and min turns that into the text's length, so
      // the last path needs no line end after it. A line feed alone does not split.
      const size_t Fim = std::min(Texto.find("\r\n", Inicio), Texto.size());
      // Skips an empty line, such as one between two line ends in a row.
      if (Fim > Inicio) Arquivos.push_back(Texto.substr(Inicio, Fim - Inicio));
      // Steps over the two characters of the line end. After a last path without one this lands 2
      // past the length, 14 in the example, which ends the loop.
      Inicio = Fim + 2;
    }
    return GeraNFSaidaPelosXML(Dono, Arquivos) ? 1 : 0;
  });
  LigaComResposta("AbreSelDuplicaOrcamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreSelDuplicaOrcamento(Dono, Valores.at(0).Inteiro);
  });
  LigaComResposta("AbreSelDuplicaPedidoVenda", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreSelDuplicaPedidoVenda(Dono, Valores.at(0).Inteiro);
  });
  // The origin company of the order chosen comes back in the value.
  LigaComValores("AbreSelTransferePedidoVenda", [](TComponent* Dono, TValoresAbertura& V) {
    int Empresa = 0;
    const int Pedido = AbreSelTransferePedidoVenda(Dono, Empresa);
    // Written whatever the answer is. If no order was chosen and the dialog leaves the variable
    // alone, the caller's value becomes 0, so the returned order has to be looked at before the
    // company is used.
    V.at(0).Inteiro = Empresa;
    return Pedido;
  });
  LigaComResposta("AbreImportaPedVendaExterno", [](TComponent* Dono, const TValoresAbertura&) {
    return AbreImportaPedVendaExterno(Dono);
  });
  LigaComResposta("AbreImportaOrcamentoExterno", [](TComponent* Dono, const TValoresAbertura&) {
    return AbreImportaOrcamentoExterno(Dono);
  });
  // The keys of the orders generated come back as a text in the value; answers 1 when generated.
  LigaComValores("AbreGeraPedidoOrcamento", [](TComponent* Dono, TValoresAbertura& V) {
    std::string Pedidos;
    // Leaves before anything is written, so on cancel the value keeps what the caller had.
    if (!AbreGeraPedidoOrcamento(Dono, Pedidos)) return 0;
    // The name has no literal row, and a listed screen may accept an empty list. Then there is no
    // place for the keys, and the answer 1 alone tells that orders were made.
    if (!V.empty()) V.at(0).Texto = Pedidos;
    return 1;
  });
  LigaComResposta("AbreSelItemOrcamento", [](TComponent* Dono, const TValoresAbertura&) {
    return AbreSelItemOrcamento(Dono);
  });
  Liga("AbreCadFormacaoPrecoOrcamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreCadFormacaoPrecoOrcamento(Dono, Valores.at(0).Inteiro, Valores.at(1).Inteiro);
  });
  LigaComResposta("AbreSelInsumoBeneficiamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreSelInsumoBeneficiamento(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreConCartaCorrecao", [](TComponent* Dono, const TValoresAbertura&) { AbreConCartaCorrecao(Dono); });
  Liga("AbreConsultaSituacaoCaixa",
       [](TComponent* Dono, const TValoresAbertura&) { AbreConsultaSituacaoCaixa(Dono); });
  Liga("AbreSelRelatorioCuponsFiscais",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioCuponsFiscais(Dono); });
  Liga("AbreSelRelMovimentoCaixa", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelMovimentoCaixa(Dono); });
  Liga("AbreSelConsultaMetasVendedor",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaMetasVendedor(Dono); });
  Liga("AbreSelConsultaProdutosVendedor",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaProdutosVendedor(Dono); });
  // The product lists answer the grid item picked, 0 for none.
  LigaComResposta("AbreConProdutosDisponivelVendas", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The first value is a switch, on for any number but 0; the second goes on as it is. The
    // answer is a grid item, so a caller must not test it for 1 as it would a confirmation.
    return AbreConProdutosDisponivelVendas(Dono, Valores.at(0).Inteiro != 0, Valores.at(1).Inteiro);
  });
  LigaComResposta("AbreConProdutosDisponivelCliente", [](TComponent* Dono, const TValoresAbertura& Valores) {
    return AbreConProdutosDisponivelCliente(Dono, Valores.at(0).Inteiro);
  });
  Liga("AbreConEstoqueDisponivelVendas", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreConEstoqueDisponivelVendas(Dono, Valores.at(0).Inteiro != 0, Valores.at(1).Inteiro, Valores.at(2).Inteiro);
  });
  // By name the grid items of that product (0: any), every product and a price as the entries ask,
  // over a selection of its own that is dropped; 1 when confirmed.
  LigaComResposta("AbreSelQtdesGradeProdutos", [](TComponent* Dono, const TValoresAbertura& Valores) {
    TKvClientDataSet Selecao;
    // The selection gets its columns here and must have them before the dialog receives it.
    // InstalaDialogosDocumentos gives the document screens the same two functions as a pair.
    CriaSelecaoGrade(Selecao);
    return AbreSelQtdesGradeProdutos(Dono, Selecao, -2, 0, false, "E", 0, 0, nullptr, false, false,
                                     Valores.at(0).Inteiro)
               ? 1
               : 0;
  });
  // By name the generation from orders (of service orders when the value is not 0) over work
  // datasets of its own that are dropped; 1 when confirmed.
  LigaComResposta("AbreGeraNotaSaidaPedido", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Trabalho owns the work datasets and Geracao is what Dados() makes of them for the dialog.
    // Trabalho is declared first so that it outlives Geracao, as locals are destroyed in reverse
    // order.
    TDadosTrabalhoPedido Trabalho;
    auto Geracao = Trabalho.Dados();
    // Goes in as false, and what the dialog leaves in it is not read afterwards.
    bool Agrupa = false;
    return AbreGeraNotaSaidaPedido(Dono, !Valores.empty() && Valores[0].Inteiro != 0, Agrupa, Geracao) ? 1 : 0;
  });
  // The key of the incoming invoice made from an outgoing one, 0 for none.
  Liga("AbreGeraNFEntradaPeloXML", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // No value gives an empty path. So does the 0 that AbreRotinaPorNome puts in when it is called
    // without values, since an integer has no text set.
    AbreGeraNFEntradaPeloXML(Dono, Valores.empty() ? std::string() : Valores[0].Texto);
  });
  LigaComResposta("AbreGeraNFEntradaPelaNFSaida",
                  [](TComponent* Dono, const TValoresAbertura&) { return AbreGeraNFEntradaPelaNFSaida(Dono); });
  // By name the generation of an incoming invoice from purchase orders over datasets of its own
  // that are dropped; 1 when confirmed.
  LigaComResposta("AbreGeraNotaEntradaPedido", [](TComponent* Dono, const TValoresAbertura&) {
    // The same arrangement as for the outgoing invoice: the owner of the datasets first, then what
    // the dialog works on. This routine takes no values, so a key given by name is ignored.
    TDadosGeracaoEntrada Trabalho;
    auto Geracao = Trabalho.Dados();
    return AbreGeraNotaEntradaPedido(Dono, Geracao) ? 1 : 0;
  });
  // By name the grid quantities of that product for the quantity (a number as text), read only
  // when asked, over grid rows of its own that are dropped.
  Liga("AbreLancalQtdesGradePedidoVenda", [](TComponent* Dono, const TValoresAbertura& Valores) {
    TKvClientDataSet Grade;
    // The columns have to be defined before CreateDataSet, which builds the in-memory dataset from
    // these definitions. The rows start empty, as there is no document to take them from.
    Grade.FieldDefs = {{.Name = "FK_AtributosTipoGrade", .DataType = TFieldType::ftInteger},
                       {.Name = "Quantidade", .DataType = TFieldType::ftFloat},
                       {.Name = "DescricaoAtributo", .DataType = TFieldType::ftString, .Size = 30},
                       {.Name = "DescricaoTipoGrade", .DataType = TFieldType::ftString, .Size = 10}};
    Grade.CreateDataSet();
    // The arguments are not in the row's order: the row gives product, read-only switch and
    // quantity, while the call wants the quantity before the switch. The quantity comes as a text
    // so that it may have decimals, and a text that is not a number becomes 0.
    AbreLancalQtdesGradePedidoVenda(Dono, Valores.at(0).Inteiro, Grade,
                                    TDecimal::DeDuplo(TentaLeReal(Valores.at(2).Texto).value_or(0), 6),
                                    Valores.at(1).Inteiro != 0);
  });
  // By name the schedule of that quantity, issued today, over a schedule of its own that is dropped.
  Liga("AbreManPrazosEntrega", [](TComponent* Dono, const TValoresAbertura& Valores) {
    TKvClientDataSet Prazos;
    // The three names are given again in the call to AbreManPrazosEntrega, so one changed here has
    // to be changed there as well.
    Prazos.FieldDefs = {{.Name = "CodigoEntrega", .DataType = TFieldType::ftInteger},
                        {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                        {.Name = "DataPrevista", .DataType = TFieldType::ftDate}};
    Prazos.CreateDataSet();
    // The column names go in as code, date and quantity, which is not the order of their
    // definitions. Date() gives today's date and DataNula() leaves the second date empty.
    AbreManPrazosEntrega(Dono, Prazos, "CodigoEntrega", "DataPrevista", "QuantidadePrevista", Valores.at(0).Inteiro,
                         MascaraNumerica(14, 4), Date(), DataNula(), "N", "N", 0, false, "E", "");
  });
  Liga("AbreSelConProdutosPorCliente", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelConProdutosPorCliente(Dono, Valores.empty() ? 0 : Valores[0].Inteiro);
  });
  Liga("AbreSelConsultaPedidosSaida",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaPedidosSaida(Dono); });
  Liga("AbreConPedidosSaida", [](TComponent* Dono, const TValoresAbertura& V) {
    // The positions 0 to 17 are the row's eighteen values. Designated initializers must follow the
    // order of the struct's members, so a new filter goes where its member stands. Opened by name
    // with one integer, the other seventeen places are filled with 0: the dates come out empty
    // through DataAberta, and the switches and the description are empty texts, passed on without
    // a default.
    AbreConPedidosSaida(Dono, {.Pedido = V.at(0).Inteiro, .Cliente = V.at(1).Inteiro, .EmissaoInicial = DataAberta(V.at(2)),
                               .EmissaoFinal = DataAberta(V.at(3)), .EntregaInicial = DataAberta(V.at(4)),
                               .EntregaFinal = DataAberta(V.at(5)), .TipoPedido = V.at(6).Inteiro,
                               .Vendedor = V.at(7).Inteiro, .Produto = V.at(8).Inteiro, .Consolidado = V.at(9).Texto,
                               .EmAberto = V.at(10).Texto, .AExpedir = V.at(11).Texto, .Cancelado = V.at(12).Texto,
                               .Reservado = V.at(13).Texto, .Faturado = V.at(14).Texto,
                               .FaturadoParcial = V.at(15).Texto, .Recebido = V.at(16).Texto,
                               .DescricaoProduto = V.at(17).Texto});
  });
  Liga("AbreSelConCarteiraPedidosSaida",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConCarteiraPedidosSaida(Dono); });
  // Order, customer, issue period, situation, operation, grid product,
  // "Consolidado" and the description part.
  Liga("AbreConCarteiraPedidoSaida", [](TComponent* Dono, const TValoresAbertura& V) {
    // DataAberta keeps a period open at either end: a value that is not a date becomes the empty
    // one. Consolidado is passed on as given, where the stock consultations further down reduce
    // theirs to "S" or "N".
    AbreConCarteiraPedidoSaida(Dono, {.Pedido = V.at(0).Inteiro, .Cliente = V.at(1).Inteiro,
                                      .EmissaoInicial = DataAberta(V.at(2)), .EmissaoFinal = DataAberta(V.at(3)),
                                      .Situacao = V.at(4).Inteiro, .TipoPedido = V.at(5).Inteiro,
                                      .Produto = V.at(6).Inteiro, .Consolidado = V.at(7).Texto,
                                      .DescricaoProduto = V.at(8).Texto});
  });
  Liga("AbreSelConItensPedidoFaturar",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConItensPedidoFaturar(Dono); });
  Liga("AbreSelConProgEntregaPedidoSaida",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConProgEntregaPedidoSaida(Dono); });
  Liga("AbreSelRelPedidosSaida", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Only an exact 1 turns the option on, and no value leaves it off. AbreSelRelOrcamento,
    // AbreSelRelNotasEntrada, AbreSelRelPedidosEntrada and AbreSelRelatorioNotasSaida read theirs
    // in the same way.
    AbreSelRelPedidosSaida(Dono, !Valores.empty() && Valores[0].Inteiro == 1);
  });
  Liga("AbreSelRelPedidosSaidaComEntrega",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelPedidosSaidaComEntrega(Dono); });
  Liga("AbreSelRelProgramacaoEntregaPedidoVenda",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelProgramacaoEntregaPedidoVenda(Dono); });
  Liga("AbreSelRelMovtoEntregasPedidoVenda",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelMovtoEntregasPedidoVenda(Dono); });
  Liga("AbreSelRelOrcamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelOrcamento(Dono, !Valores.empty() && Valores[0].Inteiro == 1);
  });
  Liga("AbreSelRelOrcamentosAprovados",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelOrcamentosAprovados(Dono); });
  Liga("AbreSelRelCustoItemOrcamento", [](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelRelCustoItemOrcamento(Dono, V.at(0).Inteiro, V.at(1).Inteiro);
  });
  Liga("AbreSelConNotasEntrada", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConNotasEntrada(Dono); });
  // Invoice, supplier, issue and entry periods, operation, cost centre,
  // production order, supplier's order, "Consolidado", grid product and the
  // description part.
  Liga("AbreConNotasEntrada", [](TComponent* Dono, const TValoresAbertura& V) {
    // Texts and integers alternate towards the end: 9 and 10 are texts, 11 is an integer and 12 a
    // text again. A list shifted by one place is not noticed here, because a text read as an
    // integer gives 0 and an integer read as a text gives nothing.
    AbreConNotasEntrada(Dono, {.Nota = V.at(0).Inteiro, .Fornecedor = V.at(1).Inteiro,
                               .EmissaoInicial = DataAberta(V.at(2)), .EmissaoFinal = DataAberta(V.at(3)),
                               .EntradaInicial = DataAberta(V.at(4)), .EntradaFinal = DataAberta(V.at(5)),
                               .Operacao = V.at(6).Inteiro, .CentroCusto = V.at(7).Inteiro,
                               .OrdemProducao = V.at(8).Inteiro, .PedidoFornecedor = V.at(9).Texto,
                               .Consolidado = V.at(10).Texto, .Produto = V.at(11).Inteiro,
                               .DescricaoProduto = V.at(12).Texto});
  });
  // The supplier alone (its orders in the whole group), or the order,
  // supplier, issue period, situation, operation, cost centre, production
  // order, grid product, supplier's order, "Consolidado" and the description part.
  Liga("AbreConPedidosEntrada", [](TComponent* Dono, const TValoresAbertura& V) {
    // The return also keeps the long form from running on a list of one, where at(1) would raise.
    // AbreRotinaPorNome comes this way even without a value: the row accepts a count of 1, so it
    // passes a single 0, which opens for supplier 0.
    if (V.size() == 1) return AbreConPedidosEntradaFornecedor(Dono, V[0].Inteiro);
    // The long form needs all twelve values, 0 to 11. The supplier sits at 1 here, and not at 0 as
    // in the short form.
    AbreConPedidosEntrada(Dono, {.Pedido = V.at(0).Inteiro, .Fornecedor = V.at(1).Inteiro,
                                 .EmissaoInicial = DataAberta(V.at(2)), .EmissaoFinal = DataAberta(V.at(3)),
                                 .Situacao = V.at(4).Inteiro, .Operacao = V.at(5).Inteiro,
                                 .CentroCusto = V.at(6).Inteiro, .OrdemProducao = V.at(7).Inteiro,
                                 .Produto = V.at(8).Inteiro, .PedidoFornecedor = V.at(9).Texto,
                                 .Consolidado = V.at(10).Texto, .DescricaoProduto = V.at(11).Texto});
  });
  Liga("AbreSelRelNotasEntrada", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelNotasEntrada(Dono, !Valores.empty() && Valores[0].Inteiro == 1);
  });
  Liga("AbreSelRelNotasEntradaCentroCusto", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Takes a text, unlike the 0 or 1 of AbreSelRelNotasEntrada just above. A missing value is
    // "N"; the purchase orders by cost centre below follow the same rule.
    AbreSelRelNotasEntradaCentroCusto(Dono, Valores.empty() ? "N" : Valores[0].Texto);
  });
  Liga("AbreSelRelRequisicaoCompra", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelRequisicaoCompra(Dono); });
  Liga("AbreSelRelCotacao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelCotacao(Dono); });
  Liga("AbreSelRelProgramacaoEntregaPedidoCompra",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelProgramacaoEntregaPedidoCompra(Dono); });
  Liga("AbreSelRelPedidosCompraComEntrega",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelPedidosCompraComEntrega(Dono); });
  Liga("AbreSelRelPedidosEntradaCentroCusto", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelPedidosEntradaCentroCusto(Dono, Valores.empty() ? "N" : Valores[0].Texto);
  });
  Liga("AbreSelRelPedidosEntrada", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelPedidosEntrada(Dono, !Valores.empty() && Valores[0].Inteiro == 1);
  });
  Liga("AbreSelConPedidoCompraPorGrupoGrade",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConPedidoCompraPorGrupoGrade(Dono); });
  Liga("AbreSelConPedidoCompraPorGrupo",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConPedidoCompraPorGrupo(Dono); });
  Liga("AbreSelConsultaPedidosEntrada",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaPedidosEntrada(Dono); });
  Liga("AbreSelConCarteiraPedidosEntrada",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConCarteiraPedidosEntrada(Dono); });
  // Order, supplier, issue period, situation, operation, grid product,
  // "Consolidado" and the description part.
  Liga("AbreConCarteiraPedidoEntrada", [](TComponent* Dono, const TValoresAbertura& V) {
    // Mirrors AbreConCarteiraPedidoSaida position by position, with the supplier at 1 and the
    // operation at 5. The members of the two structs differ in name, so lines cannot simply be
    // copied from one to the other.
    AbreConCarteiraPedidoEntrada(Dono, {.Pedido = V.at(0).Inteiro, .Fornecedor = V.at(1).Inteiro,
                                        .EmissaoInicial = DataAberta(V.at(2)), .EmissaoFinal = DataAberta(V.at(3)),
                                        .Situacao = V.at(4).Inteiro, .Operacao = V.at(5).Inteiro,
                                        .GradeProduto = V.at(6).Inteiro, .Consolidado = V.at(7).Texto,
                                        .DescricaoProduto = V.at(8).Texto});
  });
  Liga("AbreSelConProgEntregaPedidoEntrada",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConProgEntregaPedidoEntrada(Dono); });
  Liga("AbreSelConsultaPosicaoCompras",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaPosicaoCompras(Dono); });
  Liga("AbreSelConCotacao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConCotacao(Dono); });
  Liga("AbreSelRelEntregasPendentes",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelEntregasPendentes(Dono); });
  Liga("AbreSelConsultaOrcamento",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaOrcamento(Dono); });
  // The customer's quotations of the group: the four situation flags and the
  // issue and validity periods.
  Liga("AbreConOrcamento", [](TComponent* Dono, const TValoresAbertura& V) {
    // The caller gives the customer and the switches first and the dates last, while the struct
    // begins with the dates, hence the crossed positions. Consolidado is fixed at "S" and cannot
    // be changed from outside.
    AbreConOrcamento(Dono, {.EmissaoInicial = DataAberta(V.at(5)), .EmissaoFinal = DataAberta(V.at(6)),
                            .ValidadeInicial = DataAberta(V.at(7)), .ValidadeFinal = DataAberta(V.at(8)),
                            .Cliente = V.at(0).Inteiro, .Consolidado = "S", .EmAberto = V.at(1).Texto,
                            .Cancelado = V.at(2).Texto, .ComPedidoParcial = V.at(3).Texto, .ComPedido = V.at(4).Texto});
  });
  Liga("AbreSelConsultaNotasSaida",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaNotasSaida(Dono); });
  Liga("AbreSelConResumoMvtoProdutos", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The default runs the other way here: no value means true, and only a 0 turns it off. The 0
    // that AbreRotinaPorNome fills in therefore opens it differently from an empty list given to
    // Abre.
    AbreSelConResumoMvtoProdutos(Dono, Valores.empty() || Valores[0].Inteiro != 0);
  });
  Liga("AbreSelRelatorioFaturamento",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioFaturamento(Dono); });
  Liga("AbreSelRelFaturamentoProdutosXClientes",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelFaturamentoProdutosXClientes(Dono); });
  Liga("AbreSelRelComissaoSobreNotas",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelComissaoSobreNotas(Dono); });
  Liga("AbreSelRelatorioNotasSaida", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelRelatorioNotasSaida(Dono, !Valores.empty() && Valores[0].Inteiro == 1);
  });
  Liga("AbreSelRelProdutosSemFaturamentoPeriodo",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelProdutosSemFaturamentoPeriodo(Dono); });
  Liga("AbreSelRelProdutosSemPedidoPeriodo",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelProdutosSemPedidoPeriodo(Dono); });
  Liga("AbreSelRelClientesPorVendedor",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelClientesPorVendedor(Dono); });
  Liga("AbreSelRelProdutos", [](TComponent* Dono, const TValoresAbertura& V) { AbreSelRelProdutos(Dono, V.empty() ? 0 : V[0].Inteiro); });
  Liga("AbreSelRelRankingProdutos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelRankingProdutos(Dono); });
  Liga("AbreSelConsultaCustoVenda", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelConsultaCustoVenda(Dono, Valores.empty() ? 0 : Valores[0].Inteiro);
  });
  Liga("AbreSelRelPositivacaoClientes",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelPositivacaoClientes(Dono); });
  Liga("AbreSelRelClientesSemPedidoPeriodo",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelClientesSemPedidoPeriodo(Dono); });
  Liga("AbreSelRelDemonstrativoDeVendas", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The value is a text and not a number, so an integer passed in would arrive as an empty text
    // and not as the "N" of a missing value.
    AbreSelRelDemonstrativoDeVendas(Dono, Valores.empty() ? "N" : Valores[0].Texto);
  });
  Liga("AbreSelConResumoImpostos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConResumoImpostos(Dono); });
  Liga("AbreLibConfigLocais", [](TComponent* Dono, const TValoresAbertura&) { AbreLibConfigLocais(Dono); });
  Liga("AbreDataFaturamento", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Only 1 is the release; every other number counts as the reversal, the 0 that
    // AbreRotinaPorNome fills in included.
    AbreDataFaturamento(Dono, Valores.at(0).Inteiro == 1);
  });
  // Answers the chosen CEST in place of the one given.
  LigaComValores("AbreSelCEST", [](TComponent* Dono, TValoresAbertura& V) {
    // A variable apart from the given code, so that the dialog has the code it was opened with and
    // the chosen one side by side.
    std::string Escolhido;
    AbreSelCEST(Dono, V.at(0).Texto, V.at(1).Texto, Escolhido, V.at(2).Inteiro == 1);
    // Written even when nothing was chosen: the given code is then replaced by an empty text and
    // the answer is 0. A caller that wants to keep its code has to look at the answer before it
    // uses the value.
    V.at(1).Texto = Escolhido;
    return Escolhido.empty() ? 0 : 1;
  });
  Liga("AbreManifestacaoDFe", [](TComponent* Dono, const TValoresAbertura&) { AbreManifestacaoDFe(Dono); });
  // Answers the chosen addresses in the third value.
  LigaComValores("AbreSelEmailEntidade", [](TComponent* Dono, TValoresAbertura& V) {
    AbreSelEmailEntidade(Dono, V.at(0).Inteiro, V.at(1).Inteiro, V.at(2).Texto);
    // The answer comes from the text after the dialog and not from a result of the dialog. It says
    // that there are addresses in the value, whether chosen now or passed in.
    return V.at(2).Texto.empty() ? 0 : 1;
  });
  LigaComResposta("CadastraProdutoDoItemXML", [](TComponent* Dono, const TValoresAbertura& V) {
    // The cost comes as a text because Inteiro could not hold its decimals. A text that is not a
    // number becomes 0, and the product is then offered with that cost.
    const double Custo = static_cast<double>(TentaLeReal(V.at(8).Texto).value_or(0));
    // The ten values in the row's order. The unit, the origin, the ICMS situation and the supplier
    // are integers; the bar code, NCM and CEST are texts, so their leading zeros survive.
    return CadastraProdutoDoItemXML(Dono, V.at(0).Texto, V.at(1).Texto, V.at(2).Texto, V.at(3).Inteiro, V.at(4).Texto,
                                    V.at(5).Texto, V.at(6).Inteiro, V.at(7).Inteiro, Custo, V.at(9).Inteiro);
  });
  LigaComResposta("CadastraProdutoReduzidoDoItemXML", [](TComponent* Dono, const TValoresAbertura& V) {
    // The same ten values as for CadastraProdutoDoItemXML, opened on the reduced form. A value
    // added to one has to be added to the other and to both rows, as callers rely on the same
    // positions.
    const double Custo = static_cast<double>(TentaLeReal(V.at(8).Texto).value_or(0));
    return CadastraProdutoReduzidoDoItemXML(Dono, V.at(0).Texto, V.at(1).Texto, V.at(2).Texto, V.at(3).Inteiro,
                                            V.at(4).Texto, V.at(5).Texto, V.at(6).Inteiro, V.at(7).Inteiro, Custo,
                                            V.at(9).Inteiro);
  });
  LigaComResposta("CadastraProdutoECFDoItemXML", [](TComponent* Dono, const TValoresAbertura& V) {
    // Nine values: this form takes no supplier, so the list ends with the cost at position 8.
    const double Custo = static_cast<double>(TentaLeReal(V.at(8).Texto).value_or(0));
    return CadastraProdutoECFDoItemXML(Dono, V.at(0).Texto, V.at(1).Texto, V.at(2).Texto, V.at(3).Inteiro,
                                       V.at(4).Texto, V.at(5).Texto, V.at(6).Inteiro, V.at(7).Inteiro, Custo);
  });
  // The item's values after the owner in the dialog's order; confirmed, its columns and shares answered in place.
  LigaComValores("AbreTributacaoNFEntrada", [](TComponent* Dono, TValoresAbertura& V) {
    // The dialog works on int or string variants, so the values are turned over before it and back
    // again after it. A date has no place among them and would go in as its Inteiro.
    std::vector<TValorRotina> Valores;
    for (const TValorAbertura& A : V)
      Valores.push_back(A.Tipo == TValorAbertura::vaTexto ? TValorRotina(A.Texto) : TValorRotina(A.Inteiro));
    // Valores is handed over as a variable, so that the dialog can leave its results in it at the
    // positions the item's values came in.
    const int Resposta = AbreTributacaoNFEntrada(Dono, Valores);
    // Bounded by both lists, so if the dialog left fewer values the rest would stay as they were.
    // Each place takes the type the dialog left there. The loop does not look at Resposta: after a
    // cancel it writes back whatever the list holds.
    for (size_t N = 0; N < V.size() && N < Valores.size(); ++N)
      V[N] = std::holds_alternative<int>(Valores[N]) ? TValorAbertura(std::get<int>(Valores[N]))
                                                     : TValorAbertura::DeTexto(std::get<std::string>(Valores[N]));
    return Resposta;
  });
  LigaComValores("AbreSelProdutosPorEAN", [](TComponent* Dono, TValoresAbertura& V) {
    // The texts of V itself go in and not copies of them, so a change the dialog makes to them is
    // a change to the values handed back.
    return AbreSelProdutosPorEAN(Dono, V.at(0).Inteiro, V.at(1).Texto, V.at(2).Texto, V.at(3).Texto) ? 1 : 0;
  });
  LigaComResposta("AbreDuplicaProduto", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The third value, the variable size, counts only when it is 1. The answer is the dialog's own
    // integer and not a 1 for confirmed.
    return AbreDuplicaProduto(Dono, Valores.at(0).Inteiro, Valores.at(1).Texto, Valores.at(2).Inteiro == 1);
  });
  // The key alone, or the key, the list of keys and the flags.
  const auto Emissao = [](const TValoresAbertura& V, size_t I) {
    // Stands in for a value that was not given: an integer 0 with no text, so a missing list is an
    // empty text and a missing switch, tested for 1, is off. It returns a copy, because a
    // reference to the substitute would outlive it.
    return I < V.size() ? V[I] : TValorAbertura(0);
  };
  // Emissao is captured by copy, as this runs long after CriaRotinas has returned. Only the sales
  // orders have the switch at position 3, for printing directly: their row takes 1 or 4 values,
  // while those of the other routines that use Emissao take 1 or 3.
  Liga("AbreSelEmissaoPedidoVenda", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelEmissaoPedidoVenda(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1,
                              Emissao(V, 3).Inteiro == 1);
  });
  Liga("AbreSelEmissaoOrcamento", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    // Given {25}, this opens with 25, an empty list and false. Given 25, a list and 1, it passes
    // on the list and closes after printing.
    AbreSelEmissaoOrcamento(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1);
  });
  Liga("AbreSelEmissaoPreNota",
       [](TComponent* Dono, const TValoresAbertura& V) { AbreSelEmissaoPreNota(Dono, V.at(0).Inteiro); });
  Liga("AbreSelEmissaoOrcamentoManutencao", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelEmissaoOrcamentoManutencao(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1);
  });
  Liga("AbreSelEmissaoComprovanteDevolucao", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelEmissaoComprovanteDevolucao(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1);
  });
  Liga("AbreSelEmissaoRequisicao", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelEmissaoRequisicao(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1);
  });
  // The row refuses two values, so the list cannot be sent without the switch after it, although
  // Emissao would cope with that.
  Liga("AbreSelEmissaoOrdemProducao", [Emissao](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelEmissaoOrdemProducao(Dono, V.at(0).Inteiro, Emissao(V, 1).Texto, Emissao(V, 2).Inteiro == 1);
  });
  Liga("AbreSelConRequisicao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConRequisicao(Dono); });
  Liga("AbreSelConMovtoEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    // A missing value and the 0 filled in by AbreRotinaPorNome open this selection alike, which is
    // not so for AbreSelConResumoMvtoProdutos.
    AbreSelConMovtoEstoque(Dono, V.empty() ? 0 : V[0].Inteiro);
  });
  Liga("AbreSelConsultaItensEstoque", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaItensEstoque(Dono); });
  // Family, stock, group, supplier, brand, period, for sale only, "Consolidado" and product type.
  Liga("AbreConItemEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    // Both switches are reduced to "S" or "N": anything but "S" counts as "N", an empty text
    // included. The family goes on as it was given.
    AbreConItemEstoque(Dono, {.Familia = V.at(0).Texto, .Estoque = V.at(1).Inteiro, .GrupoProduto = V.at(2).Inteiro,
                              .Fornecedor = V.at(3).Inteiro, .Marca = V.at(4).Inteiro,
                              .DataInicial = DataAberta(V.at(5)), .DataFinal = DataAberta(V.at(6)),
                              .DisponivelVendas = V.at(7).Texto == "S" ? "S" : "N",
                              .Consolidado = V.at(8).Texto == "S" ? "S" : "N", .TipoProduto = V.at(9).Inteiro});
  });
  Liga("AbreSelConItensEstoqueTerceiros",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConItensEstoqueTerceiros(Dono); });
  // Family, stock, group, entity, brand, period and product type.
  Liga("AbreConItensEstoqueTerceiros", [](TComponent* Dono, const TValoresAbertura& V) {
    // Eight values without a switch. The fourth is an entity here, where AbreConItemEstoque has
    // the supplier, and the product type follows straight after the period.
    AbreConItensEstoqueTerceiros(Dono, {.Familia = V.at(0).Texto, .Estoque = V.at(1).Inteiro,
                                        .GrupoProduto = V.at(2).Inteiro, .Entidade = V.at(3).Inteiro,
                                        .Marca = V.at(4).Inteiro, .DataInicial = DataAberta(V.at(5)),
                                        .DataFinal = DataAberta(V.at(6)), .TipoProduto = V.at(7).Inteiro});
  });
  Liga("AbreSelConSaldoEstoque", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConSaldoEstoque(Dono); });
  // Family, stock, base date, group, group type, grid attribute, supplier, brand, product type,
  // "Consolidado" and the three balance kinds.
  Liga("AbreConsultaPorEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    // Only an empty text takes the default; any other goes on unchanged, unlike the tests for "S"
    // or "N" in the neighbouring routines. Both branches become a std::string, so the result is a
    // copy and does not point into V.
    const auto SN = [&V](size_t I, const char* Padrao) { return V.at(I).Texto.empty() ? Padrao : V.at(I).Texto; };
    // With the four switches empty the positions 9 to 12 give "N", "S", "N" and "S": not
    // consolidated, with available and negative balances but without those at zero.
    AbreConsultaPorEstoque(Dono, {.Familia = V.at(0).Texto, .Estoque = V.at(1).Inteiro, .DataBase = DataAberta(V.at(2)),
                                  .GrupoProduto = V.at(3).Inteiro, .TipoGrupo = V.at(4).Inteiro,
                                  .AtributoGrade = V.at(5).Inteiro, .Fornecedor = V.at(6).Inteiro,
                                  .Marca = V.at(7).Inteiro, .TipoProduto = V.at(8).Inteiro,
                                  .Consolidado = SN(9, "N"), .SaldoDisponivel = SN(10, "S"), .SaldoZero = SN(11, "N"),
                                  .SaldoNegativo = SN(12, "S")});
  });
  Liga("AbreSelConsultaPosicaoEstoqueVendas",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelConsultaPosicaoEstoqueVendas(Dono); });
  // Family, "Consolidado", group, supplier, brand and product type.
  Liga("AbreConPosicaoEstoqueVendas", [](TComponent* Dono, const TValoresAbertura& V) {
    // Consolidado is the second value here, while AbreConMovtoProdutosOpNota has it last. The
    // positions differ from one consultation to the next, so a list made for one must not be
    // passed to another.
    AbreConPosicaoEstoqueVendas(Dono, {.Familia = V.at(0).Texto, .Consolidado = V.at(1).Texto == "S" ? "S" : "N",
                                       .GrupoProduto = V.at(2).Inteiro, .Fornecedor = V.at(3).Inteiro,
                                       .Marca = V.at(4).Inteiro, .TipoProduto = V.at(5).Inteiro});
  });
  Liga("AbreSelMovtoProdutosOpNota", [](TComponent* Dono, const TValoresAbertura&) { AbreSelMovtoProdutosOpNota(Dono); });
  // Operation, grid item, period, group, supplier, brand, product type and "Consolidado".
  Liga("AbreConMovtoProdutosOpNota", [](TComponent* Dono, const TValoresAbertura& V) {
    // The first two values are an operation and a grid item, both integers, and the period follows
    // at 2 and 3. An empty last value counts as not consolidated.
    AbreConMovtoProdutosOpNota(Dono, {.Operacao = V.at(0).Inteiro, .Produto = V.at(1).Inteiro,
                                      .DataInicial = DataAberta(V.at(2)), .DataFinal = DataAberta(V.at(3)),
                                      .GrupoProduto = V.at(4).Inteiro, .Fornecedor = V.at(5).Inteiro,
                                      .Marca = V.at(6).Inteiro, .TipoProduto = V.at(7).Inteiro,
                                      .Consolidado = V.at(8).Texto == "S" ? "S" : "N"});
  });
  // Family, "Consolidado", entries, exits, period, product type, stock, group, brand and supplier.
  Liga("AbreConMovtoEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    // The defaults point opposite ways: Consolidado needs an explicit "S", while entries and exits
    // are left out only by an explicit "N". Empty texts therefore give both directions of
    // movement, not consolidated.
    AbreConMovtoEstoque(Dono, {.Familia = V.at(0).Texto, .Consolidado = V.at(1).Texto == "S" ? "S" : "N",
                               .Entradas = V.at(2).Texto == "N" ? "N" : "S", .Saidas = V.at(3).Texto == "N" ? "N" : "S",
                               .DataInicial = DataAberta(V.at(4)), .DataFinal = DataAberta(V.at(5)),
                               .TipoProduto = V.at(6).Inteiro, .Estoque = V.at(7).Inteiro,
                               .GrupoProduto = V.at(8).Inteiro, .Marca = V.at(9).Inteiro, .Fornecedor = V.at(10).Inteiro});
  });
  Liga("AbreSelConMovtoLoteProduto", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConMovtoLoteProduto(Dono); });
  // Stock, variant, brand, product type, group, supplier, lot, validity and movement periods.
  Liga("AbreConMovtoLoteProduto", [](TComponent* Dono, const TValoresAbertura& V) {
    // Seven integers and then two periods, the validity at 7 and 8 and the movement at 9 and 10.
    // The lot is passed as an integer, while the serial number in the consultation further down is
    // a text.
    AbreConMovtoLoteProduto(Dono, {.Estoque = V.at(0).Inteiro, .Produto = V.at(1).Inteiro, .Marca = V.at(2).Inteiro,
                                   .TipoProduto = V.at(3).Inteiro, .GrupoProduto = V.at(4).Inteiro,
                                   .Fornecedor = V.at(5).Inteiro, .Lote = V.at(6).Inteiro,
                                   .ValidadeInicial = DataAberta(V.at(7)), .ValidadeFinal = DataAberta(V.at(8)),
                                   .MovtoInicial = DataAberta(V.at(9)), .MovtoFinal = DataAberta(V.at(10))});
  });
  Liga("AbreSelConMovtoNumeroSerie", [](TComponent* Dono, const TValoresAbertura&) { AbreSelConMovtoNumeroSerie(Dono); });
  // Family, brand, product type, group, supplier, serial number and movement period.
  Liga("AbreConMovtoNumeroSerie", [](TComponent* Dono, const TValoresAbertura& V) {
    AbreConMovtoNumeroSerie(Dono, {.Familia = V.at(0).Texto, .Marca = V.at(1).Inteiro, .TipoProduto = V.at(2).Inteiro,
                                   .GrupoProduto = V.at(3).Inteiro, .Fornecedor = V.at(4).Inteiro,
                                   .NumeroSerie = V.at(5).Texto, .MovtoInicial = DataAberta(V.at(6)),
                                   .MovtoFinal = DataAberta(V.at(7))});
  });
  Liga("AbreSelConPrevisaoEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    AbreSelConPrevisaoEstoque(Dono, V.empty() ? 0 : V[0].Inteiro);
  });
  // The variant, "S"/"N" for purchases, the period, "S"/"N" for sales, inputs and finished products, the minimum.
  Liga("AbreConPrevisaoEstoque", [](TComponent* Dono, const TValoresAbertura& V) {
    // Everything but "N" is "S", so an empty text includes that kind of movement in the forecast.
    const auto SN = [&V](size_t I) { return V.at(I).Texto == "N" ? "N" : "S"; };
    // The struct's order differs from that of the values: the period stands at 2 and 3, between
    // the switch for purchases at 1 and those for sales, inputs and finished products at 4 to 6.
    // An empty minimum is read as 0.
    AbreConPrevisaoEstoque(Dono, {.Produto = V.at(0).Inteiro, .PedCompras = SN(1), .PedVendas = SN(4),
                                  .Insumos = SN(5), .ProdAcabados = SN(6), .Inicial = DataAberta(V.at(2)),
                                  .Final = DataAberta(V.at(3)), .EstoqueMinimo = TDecimal::DeTexto(
                                      V.at(7).Texto.empty() ? "0" : V.at(7).Texto)});
  });
  Liga("AbreSelRelRequisicao", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelRequisicao(Dono); });
  Liga("AbreConRequisicao", [](TComponent* Dono, const TValoresAbertura& V) {
    // Opened by name with one integer, the five places after it are filled with 0: the period
    // comes out empty and Consolidado becomes "N".
    AbreConRequisicao(Dono, {.Requisicao = V.at(0).Inteiro, .Funcionario = V.at(1).Inteiro,
                             .EmissaoInicial = DataAberta(V.at(2)), .EmissaoFinal = DataAberta(V.at(3)),
                             .Produto = V.at(4).Inteiro, .Consolidado = V.at(5).Texto == "S" ? "S" : "N"});
  });
  Liga("AbreSelEmissaoNotaSaida", [](TComponent* Dono, const TValoresAbertura& V) {
    // The row takes exactly the series and the first and last invoice. Given the series alone,
    // AbreRotinaPorNome sets both invoice numbers to 0.
    AbreSelEmissaoNotaSaida(Dono, V.at(0).Inteiro, V.at(1).Inteiro, V.at(2).Inteiro);
  });
  Liga("AbreEmissaoEtiquetasPedidoVenda", [](TComponent* Dono, const TValoresAbertura& V) {
    AbreEmissaoEtiquetasPedidoVenda(Dono, V.empty() ? 0 : V[0].Inteiro);
  });
  Liga("AbreSelImpEtiquetaProdutos", [](TComponent* Dono, const TValoresAbertura& Valores) {
    AbreSelImpEtiquetaProdutos(Dono, {}, Valores.at(0).Inteiro);
  });
  Liga("AbreComposicaoProduto", [](TComponent* Dono, const TValoresAbertura&) { AbreComposicaoProduto(Dono); });
  Liga("AbreImportaProdutosPeloXML", [](TComponent* Dono, const TValoresAbertura&) { AbreImportaProdutosPeloXML(Dono); });
  Liga("AbreImportaProdutosXLS", [](TComponent* Dono, const TValoresAbertura&) { AbreImportaProdutosXLS(Dono); });
  Liga("AbreICMSPorEstado", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // The name has no literal row: it comes from the listed screens, whose generic opener passes
    // integers only and would lose this text.
    AbreICMSPorEstado(Dono, Valores.empty() ? std::string() : Valores[0].Texto);
  });
  // The table reports from here to AbreSelRelPrecos2Tabelas have rows that accept only an empty
  // list. A key given to AbreRotinaPorNome for one of them is dropped, while AbreRotina with a
  // value raises.
  Liga("AbreSelRelClassificacaoFiscalIpi",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelClassificacaoFiscalIpi(Dono); });
  Liga("AbreSelRelatorioNaturezasFiscais",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioNaturezasFiscais(Dono); });
  Liga("AbreSelRelatorioMensagemPadrao",
       [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioMensagemPadrao(Dono); });
  Liga("AbreSelRelatorioEstoque", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioEstoque(Dono); });
  Liga("AbreSelRelatorioOperacaoFisica", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioOperacaoFisica(Dono); });
  Liga("AbreSelRelatorioGrupoProdutos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioGrupoProdutos(Dono); });
  Liga("AbreSelRelatorioTiposGrades", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioTiposGrades(Dono); });
  Liga("AbreSelRelatorioTabelasPrecos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioTabelasPrecos(Dono); });
  Liga("AbreSelRelatorioUnidadeMedida", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelatorioUnidadeMedida(Dono); });
  Liga("AbreSelImpressaoTabelasPrecos", [](TComponent* Dono, const TValoresAbertura&) { AbreSelImpressaoTabelasPrecos(Dono); });
  Liga("AbreSelRelPrecos2Tabelas", [](TComponent* Dono, const TValoresAbertura&) { AbreSelRelPrecos2Tabelas(Dono); });
  Liga("AbreSelConsultaPrecos", [](TComponent* Dono, const TValoresAbertura& Valores) { AbreSelConsultaPrecos(Dono, Valores.empty() ? 0 : Valores[0].Inteiro); });
  Liga("AbreCadFormacaoPrecoProduto", [](TComponent* Dono, const TValoresAbertura& Valores) { AbreCadFormacaoPrecoProduto(Dono, Valores.empty() ? 0 : Valores[0].Inteiro); });
  Liga("AbreSelConProdutos", [](TComponent* Dono, const TValoresAbertura& Valores) { AbreSelConProdutos(Dono, Valores.empty() ? 0 : Valores[0].Inteiro); });
  Liga("AbreLibSelecaoEmpresas", [](TComponent* Dono, const TValoresAbertura& Valores) {
    // Only 1 asks for a mere selection; any other number, the filled-in 0 included, opens the form
    // in its other mode.
    AbreLibSelecaoEmpresas(Dono, Valores.at(0).Inteiro == 1);
  });
  return Rotinas;
}

}  // namespace

// Built on the first call and not changed afterwards, so pointers and references into it stay
// valid for the rest of the run. If CriaRotinas throws, the static stays unset and the next call
// tries again. Building reads the strings of the screen definitions, so the first call must not
// come before those globals are constructed.
const std::vector<TRotinaAbertura>& RotinasAbertura() {
  static const std::vector<TRotinaAbertura> Rotinas = CriaRotinas();
  return Rotinas;
}

// A linear search, exact and case-sensitive, in which the first match wins. Gives null for an
// unknown name; the row belongs to the table and is not to be deleted.
const TRotinaAbertura* ProcuraRotinaAbertura(const std::string& Nome) {
  for (const TRotinaAbertura& R : RotinasAbertura())
    if (Nome == R.Nome) return &R;
  return nullptr;
}

// False both for an unknown name and for a row without an opener. Testing Abre is enough, because
// the hooks that set Responde or DevolveValores set Abre too.
bool RotinaDisponivel(const std::string& Nome) {
  const TRotinaAbertura* R = ProcuraRotinaAbertura(Nome);
  return R && R->Abre;
}

// Names the form by its caption, as the user knows it, and not by its routine. AbreAlteraValor and
// AbreAltera2Valores have an empty caption, but they have openers and do not come to this text.
std::string TextoTelaIndisponivel(const TRotinaAbertura& Rotina) {
  return std::string("A tela \"") + Rotina.Caption + "\" ainda não está disponível nesta versão do sistema.";
}

namespace {

// An int becomes an integer value and anything else is read as a text. A date has no counterpart
// among the variants, so a consultation opened this way gets empty dates from DataAberta.
TValoresAbertura ValoresAbertura(const std::vector<TValorRotina>& Valores) {
  TValoresAbertura Abertura;
  for (const TValorRotina& V : Valores)
    Abertura.push_back(std::holds_alternative<int>(V) ? TValorAbertura(std::get<int>(V))
                                                      : TValorAbertura::DeTexto(std::get<std::string>(V)));
  return Abertura;
}

// Finds the row and refuses a count it does not list, before any form is created. Two values for
// AbreSelEmissaoOrcamento, whose counts are 1 and 3, raise here. Both failures lie in the calling
// code, so they raise instead of showing a message.
const TRotinaAbertura& RotinaComValores(const std::string& Nome, size_t Quantidade) {
  const TRotinaAbertura* R = ProcuraRotinaAbertura(Nome);
  if (!R) throw std::logic_error("Rotina de abertura desconhecida: " + Nome);
  if (std::find(R->Quantidades.begin(), R->Quantidades.end(), Quantidade) == R->Quantidades.end())
    throw std::logic_error(Nome + ": " + std::to_string(Quantidade) + " valores não aceitos");
  return *R;
}

}  // namespace

// Opens by name with whatever the caller has, in one of three ways. A listed screen opens at once
// with its integers and returns its answer. Several values, or a single text, must fit the row's
// counts exactly. No value, or one integer, is adjusted to a count the row accepts.
int AbreRotinaPorNome(const std::string& Nome, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
  // Listed screens are looked for before the table, because the generic opener in their rows drops
  // the answer. An opener hooked onto such a row in CriaRotinas is passed over here, unless the
  // single text below leaves the loop; AbreRotina does use it.
  for (const DefinicaoTela* Tela : TelasDasAreas()) {
    if (Tela->Rotina != Nome) continue;
    // A screen of no integer values given a text (a file's path) opens
    // through its routine's own opening.
    if (std::string(Tela->Argumentos).empty() && Valores.size() == 1 &&
        std::holds_alternative<std::string>(Valores.front()))
      break;
    std::vector<int> Inteiros;
    for (const TValorRotina& V : Valores) {
      // A listed screen takes integers only. A text among several values, or one for a screen with
      // named arguments, is refused instead of being read as 0.
      if (!std::holds_alternative<int>(V)) throw std::logic_error(Nome + ": texto não aceito");
      Inteiros.push_back(std::get<int>(V));
    }
    // The number of values is not compared with the row's counts on this way: AbreTela uses the
    // first, and a screen's own opener gets them all and has to cope with fewer than it names.
    return AbreTelaListada(*Tela, Dono, Inteiros);
  }
  // Reached by the names that are in no area list and by a listed screen given a single text.
  const TRotinaAbertura* R = ProcuraRotinaAbertura(Nome);
  if (!R) throw std::logic_error("Rotina de abertura desconhecida: " + Nome);
  // Nothing is added or cut here: the list goes on as it is, and AbreRotina raises if its count is
  // not accepted.
  if (Valores.size() > 1 || (Valores.size() == 1 && !std::holds_alternative<int>(Valores.front())))
    return AbreRotina(Nome, Dono, ValoresAbertura(Valores));
  // These two counts decide how nothing or one integer is fitted to the row.
  const bool ComChave = std::find(R->Quantidades.begin(), R->Quantidades.end(), 1u) != R->Quantidades.end();
  const bool SemValores = std::find(R->Quantidades.begin(), R->Quantidades.end(), 0u) != R->Quantidades.end();
  TValoresAbertura Abertura;
  // Passed over only when the row accepts no values, does not accept one, and none was given: {0}
  // or {0, 2} then opens with an empty list. Otherwise a key goes in, 0 if the caller had none, so
  // a row of {0, 1} opened with nothing still gets one value, the 0.
  if (ComChave || !SemValores || !Valores.empty()) {
    Abertura.push_back(Valores.empty() ? 0 : std::get<int>(Valores.front()));
    // A routine of more values takes the one given first and 0 for the others;
    // one that takes none ignores it.
    if (!ComChave) {
      // Becomes the smallest count above 1, with 0 for none found. For {2, 11} it is 2 and the key
      // 7 grows to {7, 0}; for {9} the 7 is followed by eight zeros; for {0} it stays 0 and the
      // list is emptied again.
      size_t Menor = 0;
      for (size_t Quantidade : R->Quantidades)
        if (Quantidade > 1 && (Menor == 0 || Quantidade < Menor)) Menor = Quantidade;
      if (Menor) Abertura.resize(Menor, TValorAbertura(0));
      else Abertura.clear();
    }
  }
  // The count now fits the row, so the check in AbreRotina passes. What remains is a row without
  // an opener, which shows its message and answers 0.
  return AbreRotina(Nome, Dono, Abertura);
}

// The way in for a caller whose values already have their kinds, dates included. Returns the
// form's answer if the row has Responde and 0 otherwise. That 0 also stands for a form without an
// opener, which RotinaDisponivel can tell beforehand.
int AbreRotina(const std::string& Nome, TComponent* Dono, const TValoresAbertura& Valores) {
  const TRotinaAbertura& R = RotinaComValores(Nome, Valores.size());
  // Has to come before Abre, which such a row also has: it runs the same form but loses the
  // answer.
  if (R.Responde) return R.Responde(Dono, Valores);
  if (R.Abre) R.Abre(Dono, Valores);
  else Mensagem(TextoTelaIndisponivel(R), 2);
  return 0;
}

// Opens a form that changes its values and copies the changes into the caller's list. AbreRotina
// runs the same forms on a copy, so this is the way to get the values back. The list keeps its
// length and the type of each value.
int AbreRotinaPorNomeValores(const std::string& Nome, TComponent* Dono, std::vector<TValorRotina>& Valores) {
  const TRotinaAbertura& R = RotinaComValores(Nome, Valores.size());
  // A form not built yet says so and leaves the values as they are.
  if (!R.Abre) {
    Mensagem(TextoTelaIndisponivel(R), 2);
    return 0;
  }
  // The form opens but hands no values back, so the caller has picked the wrong way in. This
  // raises only after the test for a missing opener, which merely informs the user.
  if (!R.DevolveValores) throw std::logic_error(Nome + ": não devolve valores");
  // Has the same positions as Valores, which the copying back relies on. A form must not shorten
  // the list, as Abertura[I] is read for every value of the caller.
  TValoresAbertura Abertura = ValoresAbertura(Valores);
  const int Resposta = R.DevolveValores(Dono, Abertura);
  // Goes by the type the caller passed and not by what the form left: an int takes Inteiro, a text
  // takes Texto. After AbreSelCEST with an NCM, a CEST and 0, only the second place has changed.
  // The loop runs for an answer of 0 too; a form that left the list alone on cancel then gives the
  // same values back.
  for (size_t I = 0; I < Valores.size(); ++I)
    if (std::holds_alternative<int>(Valores[I])) Valores[I] = Abertura[I].Inteiro;
    else Valores[I] = Abertura[I].Texto;
  return Resposta;
}

// Hands dialogs and NF-e operations to the document code, which calls them through shared holders
// and need not name the forms. It has to run before a document screen uses one of them; running it
// again assigns the same functions once more.
void InstalaDialogosDocumentos() {
  // Replaces the whole structure, so a member not named here is left at its default.
  // CriaSelecaoGrade belongs with Grade: it gives the selection the columns that Grade works on.
  DialogosItensNota() = {.Lotes = AbreManLoteProduto,
                         .Series = AbreManNumeroSerieProduto,
                         .CriaSelecaoGrade = CriaSelecaoGrade,
                         .Grade = AbreSelQtdesGradeProdutos};
  // Called through this, the function can give its answer to the document code, which the opening
  // by name cannot.
  ConsultaLimiteCreditoNota() = AbreConLimiteCredito;
  // Set as single members, here and further down, so the other callbacks in RotinasNotaSaida stay
  // as they are. Inside the lambda ConsultaNFe is the free function and not the member of that
  // name; the invoice screen goes in as its first argument.
  RotinasNotaSaida().ConsultaNFeReferenciada = [](TCadNotaFiscalSaida& Tela, const std::string& Chave,
                                                  const std::string& UF) { ConsultaNFe(&Tela, Chave, UF, 0, true); };
  // The functions for e-mail and printing fit the callbacks as they are. The transmission needs a
  // lambda, because its callback has two parameters while TransmiteNFe takes four; the last two
  // are fixed here.
  OperacoesNFeNotaSaida() = {
      .TransmiteNFe = [](TComponent* Dono, int PkNota) { return TransmiteNFe(Dono, PkNota, teNormal, true); },
      .EnviaEmailDanfe = EnviaEmailDanfe,
      .ImprimeDanfeNotaSaida = ImprimeDanfeNotaSaida};
  RotinasNotaSaida().ConsultaNFe = [](int PkNota, const std::string& Chave) {
    // Translates the consultation's answer into the type that RegrasNotaSaida works with. The
    // callback receives only the invoice and its access key, so there is no screen to pass and the
    // first argument is null.
    const TConsultaChaveNFe Consulta = ConsultaChaveNFe(nullptr, Chave, PkNota);
    using RegrasNotaSaida::TSituacaoConsulta;
    // There is no default: the failed case leaves the switch for the return below, and a value
    // added to the enumeration without a case would end there too, as a failure with its reason.
    // Found and not found carry an empty reason.
    switch (Consulta.Resposta) {
      case TRespostaChaveNFe::Encontrada: return RegrasNotaSaida::TConsultaNFe{TSituacaoConsulta::Encontrada, ""};
      case TRespostaChaveNFe::NaoEncontrada:
        return RegrasNotaSaida::TConsultaNFe{TSituacaoConsulta::NaoEncontrada, ""};
      case TRespostaChaveNFe::Falhou: break;
    }
    return RegrasNotaSaida::TConsultaNFe{TSituacaoConsulta::Falhou, Consulta.Motivo};
  };
}
