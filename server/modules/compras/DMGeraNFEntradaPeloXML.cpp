#include <set>
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/compras/ColunasNotaEntrada.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"
#include "server/modules/financeiro/DetalhesTitulo.h"

// What the incoming invoice recorded from a supplier's NF-e file reads and
// writes: the company's tax numbers and XML folder, the supplier found or
// registered with its type-2 address and telephone, the invoice of the same
// access key or of the same supplier, number and series (narrower than the
// invoice form's: no returned items, apportionments nor order credits), the
// order item an XML item names, the lots of its rastro groups, and the
// products' FCI codes and the orders' situations run in the save's transaction.
namespace {

DefinicaoQuery NivelEntradaXML(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                               const char* FieldLink) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrNFEntradaPeloXML",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The entity of the company or its group by key, or by a CNPJ or CPF that
// is not blank.
const std::string SqlFornecedoresXML =
    "select E.PK, E.FORNECEDOR, E.CLIENTE, E.DESPESA, E.TRANSPORTADORA, E.FK_TIPOCONCEITO, E.FK_SITUACAO,\n"
    "  E.FK_TIPOBLOQUEIO, E.FK_GRUPOEMPRESAS, E.FK_EMPRESAS, E.CODIGO, E.NOME, E.NOMEREDUZIDO, E.CNPJ,\n"
    "  E.INSCRICAOESTADUAL, E.INSCRICAOCCM, E.CPF, E.RG, E.DATACADASTRO, E.PESSOAJURIDICA, E.FK_Paises,\n"
    "  E.SimplesNacional\n"
    "from Entidades E\n"
    "where (E.FK_EMPRESAS = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)\n"
    "  and (E.PK = :iPk\n"
    "       or (trim(cast(:sCNPJ as varchar(18))) <> '' and E.CNPJ = :sCNPJ)\n"
    "       or (trim(cast(:sCPF as varchar(14))) <> '' and E.CPF = :sCPF))";

const std::set<std::string> CabecalhoForaEntradaXML{"FK_EntidadesEstoqueTerc", "ProtocoloNFe",
                                                    "ProtocoloCancNFe",        "DataRecebimentoNFe",
                                                    "HoraRecebimentoNFe",      "FK_NFOrigemNFComplementar"};
const std::set<std::string> ItensForaEntradaXML{"PercConteudoImportacao", "PedidoFornecedor", "InformacoesAdicionais"};

std::string ItensEntradaXML(const char* Separador, const char* Formato) {
  return ColunasNotaSaida::Lista(ColunasNotaEntrada::Itens(), Separador, Formato, ItensForaEntradaXML);
}

// The company's invoice of the access key (a blank key matches none), or of
// the supplier, number and series. Read by the key's and the number's
// indexes alone: with the company's or the supplier's as well each read
// would walk all their invoices.
const std::string SqlNotaEntradaXML =
    "select " +
    ColunasNotaSaida::Lista(ColunasNotaEntrada::Cabecalho(), ", ", "N.@", CabecalhoForaEntradaXML) +
    "\n"
    "from NotaFiscalEntrada N\n"
    "where N.FK_EMPRESAS = :FK_EMPRESAS\n"
    "  and ((trim(cast(:sChaveNFe as varchar(54))) <> '' and N.ChaveNFe = :sChaveNFe)\n"
    "       or (N.FK_Entidades = :iFK_Entidades and N.CodigoNota = :iCodigoNota and N.SerieNota = :sSerieNota))\n"
    "plan (N index (IX_NOTAFISCALENTRADA_CHAVENFE, IX_NOTAFISCALENTRADA_CODIGONOTA))";

const std::string SqlItensEntradaXML =
    "select " + ItensEntradaXML(", ", "I.@") + ",\n"
    "  PR.FK_TipoProduto, PR.ControlaLoteProduto, PR.ControlaNumeroSerie, G.CodigoProduto, NF.CodigoNatureza,\n"
    "  NF.IncorporaNoTotal, NF.Descricao as DescricaoNatureza,\n"
    "  (select nResult from Proc_QtdeFaturadaPedido(I.Pk, 'E')) as QtdePedido\n"
    "from ItensNotaEntrada I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "where I.FK_NOTAFISCALENTRADA = :Pk";

}  // namespace

extern const DefinicaoModulo DMGeraNFEntradaPeloXML{
    .Classe = "TRDMGeraNFEntradaPeloXML",
    .Transacoes = {{"TrNFEntradaPeloXML"}},
    .Atualizacoes =
        {{.Nome = "updFornecedores", .Tabela = "ENTIDADES"},
         {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
         {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
         {.Nome = "updNotaEntrada", .Tabela = "NOTAFISCALENTRADA"},
         // The item's product code is written from the grid product's, as the item reads it.
         {.Nome = "updItensNota",
          .Tabela = "ITENSNOTAENTRADA",
          .Insere = "insert into ITENSNOTAENTRADA (" + ItensEntradaXML(", ", "@") + ", CodigoProduto)\nvalues (" +
                    ItensEntradaXML(", ", ":@") + ", :CodigoProduto)",
          .Altera = "update ITENSNOTAENTRADA set " + ItensEntradaXML(", ", "@ = :@") +
                    ", CodigoProduto = :CodigoProduto\nwhere PK = :OLD_PK"},
         {.Nome = "updEntregaPedido", .Tabela = "ENTREGAPEDCOMPRAREALIZADO"},
         {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
         {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
         {.Nome = "updTitulosPagar", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcelasPagar", .Tabela = "PARCPAGARRECEBER"},
         {.Nome = "updLotesProduto", .Tabela = "LOTEPRODUTO"}},
    .Queries =
        {{.Nome = "QEmpresas",
          .Sql = "select E.Cnpj, E.Cpf, C.DiretorioArquivosXMLEntrada\n"
                 "from Empresas E\n"
                 "  left outer join ConfiguracaoCompras C on C.FK_Empresas = E.Pk\n"
                 "where E.Pk = :iFK_Empresas"},
         {.Nome = "QFornecedores",
          .Sql = SqlFornecedoresXML,
          .Transacao = "TrNFEntradaPeloXML",
          .Atualizacao = "updFornecedores"},
         NivelEntradaXML("QEnderecos", "updEnderecos",
                         "select EE.PK, EE.FK_ESTADOS, EE.FK_ENTIDADES, EE.ENDERECO, EE.FK_TIPOENDERECOS, EE.NUMERO,\n"
                         "  EE.BAIRRO, EE.CIDADE, EE.CEP, EE.COMPLEMENTO, EE.CodigoMunicipio\n"
                         "from EntidadesEnderecos EE\n"
                         "where EE.FK_ENTIDADES = :Pk and EE.FK_TIPOENDERECOS = 2",
                         "QFornecedores", "FK_ENTIDADES"),
         NivelEntradaXML("QTelefones", "updTelefones",
                         "select T.PK, T.FK_TIPOTELEFONE, T.FK_ENTIDADES, T.TELEFONE\n"
                         "from EntidadesTelefone T\n"
                         "where T.FK_ENTIDADES = :Pk and T.FK_TIPOTELEFONE = 2",
                         "QFornecedores", "FK_ENTIDADES"),
         {.Nome = "QNotaEntrada",
          .Sql = SqlNotaEntradaXML,
          .Transacao = "TrNFEntradaPeloXML",
          .Atualizacao = "updNotaEntrada"},
         NivelEntradaXML("QItensNota", "updItensNota", SqlItensEntradaXML, "QNotaEntrada", "FK_NOTAFISCALENTRADA"),
         NivelEntradaXML("QEntregaPedido", "updEntregaPedido", ColunasNotaEntrada::SqlEntregaPedido(), "QItensNota",
                         "FK_ITENSNOTAENTRADA"),
         NivelEntradaXML("QMovtoLoteProduto", "updMovtoLoteProduto", ColunasNotaEntrada::SqlMovtoLoteProduto(),
                         "QItensNota", "FK_ITENSNOTAENTRADA"),
         NivelEntradaXML("QMovtoNumeroSerie", "updMovtoNumeroSerie", ColunasNotaEntrada::SqlMovtoNumeroSerie(),
                         "QItensNota", "FK_ITENSNOTAENTRADA"),
         NivelEntradaXML("QTitulosPagar", "updTitulosPagar", ColunasNotaEntrada::SqlTitulosPagar(false),
                         "QNotaEntrada", "FK_NOTAFISCALENTRADA"),
         NivelEntradaXML("QParcelasPagar", "updParcelasPagar", SqlParcelasTitulo(true), "QTitulosPagar",
                         "FK_TITULOPAGARRECEBER"),
         // The order's situation comes too: an XML item never links to a cancelled order.
         {.Nome = "QPedidoCompra",
          .Sql = "select P.Pk as PkPedido, P.DataEmissao, I.Pk as PkItem, I.FK_GradeProdutos, P.FK_SituacaoPedido\n"
                 "from PedidoCompra P\n"
                 "  join ItensPedidoCompra I on I.FK_PedidoCompra = P.Pk\n"
                 "where P.FK_Empresas = :iFK_Empresas and P.CodigoPedido = :iCodigoPedido\n"
                 "  and I.CodigoItem = :iCodigoItem"},
         // The company's lot of a variant by its number; the lots a note's items
         // name that the company lacks are inserted in the save's transaction.
         {.Nome = "QLotesProduto",
          .Sql = "select L.PK, L.FK_EMPRESAS, L.FK_GRADEPRODUTO, L.NUMERO, L.FABRICACAO, L.VALIDADE\n"
                 "from LoteProduto L\n"
                 "where L.FK_EMPRESAS = :FK_EMPRESAS and L.FK_GRADEPRODUTO = :iFK_GradeProduto\n"
                 "  and L.NUMERO = :sNumero",
          .Transacao = "TrNFEntradaPeloXML",
          .Atualizacao = "updLotesProduto"},
         // Run in the save's transaction, so that a failed save leaves no FCI code behind.
         {.Nome = "qAtualizaProdutosFCI",
          .Sql = "select IRESULT from P_ATUALIZAPRODUTOSFCI(:iFK_Empresas, :dEmissaoNF, :sListaFCI)",
          .Transacao = "TrNFEntradaPeloXML"},
         {.Nome = "QMudaStatusPedidos",
          .Sql = "select IRESULT from PROC_MUDASTATUSPEDIDOSCOMPRA(:CFK_PEDIDOS)",
          .Transacao = "TrNFEntradaPeloXML"}},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "QEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspCadFornecedores", .DataSet = "QFornecedores"},
                   {.Nome = "dspNotaEntrada", .DataSet = "QNotaEntrada"},
                   {.Nome = "dspPedidoCompra", .DataSet = "QPedidoCompra", .SomenteLeitura = true},
                   {.Nome = "dspLotesProduto", .DataSet = "QLotesProduto"},
                   // Writes the company's products: the incoming invoice's insert right.
                   {.Nome = "dspAtualizaProdutosFCI",
                    .DataSet = "qAtualizaProdutosFCI",
                    .Operacao = TipoDireito::Inclui,
                    .FormsDaOperacao = {"CadNotaFiscalEntrada"}},
                   {.Nome = "dspStatusPedidoNotaEntrada",
                    .DataSet = "QMudaStatusPedidos",
                    .ChavesMestre = {{.Param = "CFK_PEDIDOS", .Tabela = "PEDIDOCOMPRA", .Lista = true}}}},
};
