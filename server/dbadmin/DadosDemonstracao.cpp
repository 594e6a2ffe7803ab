/*
 * Fills an existing database with a small working company by running a long SQL script, then a
 * second one, then loading the municipalities and, for a local database, the folders of the fiscal
 * documents' files. All of it shares one connection and one transaction, committed at the very
 * end. The script's statements depend on their order: later ones find earlier rows by code, not by
 * key, and their guards test what is already there, so the load can be repeated on a database that
 * has the data. The municipalities come from a list in the program rather than from the script.
 */
#include "server/dbadmin/DadosDemonstracao.h"

#include <filesystem>

#include "platform/base/Municipios.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/dbadmin/AdministraBanco.h"

// Company 1 (group 1): every registration of the numbering map numbered
// sequentially from 1, its parameter in the scope the numbering screen
// gives it (the group, the company, or neither, by the registration's use of
// them); the mask XX.999.9999 (a family of two letters or digits, a
// subfamily of three digits, a product of four), the unit "UN", two families
// with three products and each product's single grid item, a brand; a record of each
// registration that a list prints (two customers and a carrier among the
// entities, each with a commercial address); for each report type that a
// selection screen offers, a built-in layout of code and description, one
// line a record; the entity and the product label types, each with a
// graphic layout of code 1. Besides, a company that sells: its address,
// documents and tax regime, the NF-e and NFC-e series, the sale's operation
// with its natures and taxes, the products' taxes (the reform's codes
// among them), prices and a brand, customers
// ready for an order, a boleto portfolio, the company's settings, a sale's
// boletos on a second portfolio waiting for the remittance, the counter's
// paper form, withdrawal account and default customer, and a few stock
// movements of a screw; a purchase order partly received by an incoming
// invoice; a pending purchase requisition; the first screw's supplier for quotations; a product export layout; the SPED Fiscal
// settings; production's phase, a product made in house with its inputs and tool and an
// open order of it; an open sales quotation of two items; a quotation awaiting two suppliers' offers, and
// orders with payment definitions for the approvals; a service pre-invoice of two services with withheld
// taxes and its paper form; and the municipalities of the postal-code base.
const std::string_view ScriptDemonstracao = R"kvsql(
insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)
  select next value for G_PARAMETRONUMERACAO,
    case when T.UTILIZAGRUPOEMPRESA = 'S' or T.UTILIZAEMPRESA = 'N' then null else 1 end,
    case when T.UTILIZAGRUPOEMPRESA = 'S' then 1 end, T.PK, 'S', 1
  from TIPOCADASTRO T
  where exists (select 1 from NUMERACAOAUTOMATICA M where M.FK_TIPOCADASTRO = T.PK)
    and not exists (select 1 from PARAMETRONUMERACAO P where P.FK_TIPOCADASTRO = T.PK);

insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL)
  select next value for G_MASCARAPRODUTO, 1, 'N' from RDB$DATABASE
  where not exists (select 1 from MASCARAPRODUTO where FK_EMPRESAS = 1);

insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO)
  select N.PK, M.PK, N.CODIGO, N.DESCRICAO, N.TAMANHO, N.ALFANUMERICO
  from MASCARAPRODUTO M
  cross join (select 1 as PK, 1 as CODIGO, cast('Família' as varchar(30)) as DESCRICAO, 3 as TAMANHO,
                'S' as ALFANUMERICO from RDB$DATABASE
              union all select 2, 2, 'Subfamília', 4, 'N' from RDB$DATABASE
              union all select 3, 3, 'Produto', 4, 'N' from RDB$DATABASE) N
  where M.FK_EMPRESAS = 1
    and not exists (select 1 from NIVELMASCARAPRODUTO L where L.FK_MASCARAPRODUTO = M.PK);

insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)
  select next value for G_UNIDADEMEDIDA, 1, 'UN', 'Unidade', 'N' from RDB$DATABASE
  where not exists (select 1 from UNIDADEMEDIDA where FK_GRUPOEMPRESAS = 1 and CODIGOUNIDADE = 'UN');

insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,
    FK_TIPOPRODUTO, FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, DATACADASTRO)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, D.REFERENCIA, 1, U.PK, U.PK, U.PK, 1, 'S',
    current_date
  from (select cast('01.' as varchar(60)) as CODIGO, cast('Ferragens' as varchar(240)) as DESCRICAO,
          cast(null as varchar(20)) as REFERENCIA from RDB$DATABASE
        union all select '01.001.', 'Parafusos', null from RDB$DATABASE
        union all select '01.001.0001', 'Parafuso sextavado 1/4 x 2 pol', 'PS-14-2' from RDB$DATABASE
        union all select '01.001.0002', 'Parafuso sextavado 5/16 x 2 pol', 'PS-516-2' from RDB$DATABASE
        union all select '01.002.', 'Porcas', null from RDB$DATABASE
        union all select '01.002.0001', 'Porca sextavada 1/4 pol', 'PC-14' from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, P.REFERENCIA
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO starting with '01.' and P.CODIGOPRODUTO not like '%.'
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);

insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, TRANSPORTADORA, DESPESA,
    PESSOAJURIDICA, DATACADASTRO)
  select next value for G_ENTIDADES, 1, D.CODIGO, D.NOME, D.NOME, D.CLIENTE, D.FORNECEDOR, D.TRANSPORTADORA, 'N',
    D.JURIDICA, current_date
  from (select 1 as CODIGO, cast('Construtora Horizonte Ltda' as varchar(60)) as NOME, 'S' as CLIENTE,
          'N' as FORNECEDOR, 'N' as TRANSPORTADORA, 'S' as JURIDICA from RDB$DATABASE
        union all select 2, 'Maria Aparecida Souza', 'S', 'N', 'N', 'N' from RDB$DATABASE
        union all select 3, 'Transportes Rápido Sul Ltda', 'N', 'S', 'S', 'S' from RDB$DATABASE
        union all select 4, 'Consumidor Final', 'S', 'N', 'N', 'N' from RDB$DATABASE) D
  where not exists (select 1 from ENTIDADES E where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = D.CODIGO);

insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP)
  select next value for G_ENTIDADESENDERECOS, E.PK, 2, D.ENDERECO, D.NUMERO, 'Centro', 'Campinas', D.CEP
  from ENTIDADES E
  join (select 1 as CODIGO, cast('Rua das Palmeiras' as varchar(40)) as ENDERECO, cast('120' as varchar(6)) as NUMERO,
          cast('13010-100' as varchar(9)) as CEP from RDB$DATABASE
        union all select 2, 'Avenida Brasil', '45', '13020-200' from RDB$DATABASE
        union all select 3, 'Rodovia dos Bandeirantes', '900', '13030-300' from RDB$DATABASE
        union all select 4, 'Rua Barão de Jaguara', '1000', '13015-002' from RDB$DATABASE) D on D.CODIGO = E.CODIGO
  where E.FK_GRUPOEMPRESAS = 1 and not exists (select 1 from ENTIDADESENDERECOS X where X.FK_ENTIDADES = E.PK);

insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO, PESSOAJURIDICA, VENDAEXTERNAATIVA)
  select next value for G_VENDEDOR, 1, 1, 'Carlos Pereira', 'S', 'N', 'S' from RDB$DATABASE
  where not exists (select 1 from VENDEDOR where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

/* Seller 2 earns 3 % of what she sells, the commission kept per order or
   invoice on the commission screens. */
insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO, PESSOAJURIDICA, VENDAEXTERNAATIVA,
    PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)
  select next value for G_VENDEDOR, 1, 2, 'Fernanda Lima', 'S', 'N', 'N', 3, 'S' from RDB$DATABASE
  where not exists (select 1 from VENDEDOR where FK_GRUPOEMPRESAS = 1 and CODIGO = 2);

/* Seller 1 sells away: the remote sellers' file is e-mailed to him. */
insert into VENDEDORINTERNET (FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)
  select V.PK, 1, 'carlos.pereira@exemplo.com.br' from VENDEDOR V
  where V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 1
    and not exists (select 1 from VENDEDORINTERNET I where I.FK_VENDEDORES = V.PK);

insert into GRUPOENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGOGRUPO, DESCRICAO, UTILIZACLIENTES, UTILIZAFORNECEDORES)
  select next value for G_GRUPOENTIDADES, 1, 1, 'Varejo', 'S', 'S' from RDB$DATABASE
  where not exists (select 1 from GRUPOENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGOGRUPO = 1);

insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSPAGAR, UTILIZATITULOSRECEBER,
    NUMEROPARCELAS, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, ICMSST1APARCELA, IPI1APARCELA)
  select next value for G_CONDICAOPAGAMENTO, 1, 1, '30/60 dias', 'S', 'S', 2, '30-50,000000;60-50,000000;', 6, 'N', 'N'
  from RDB$DATABASE
  where not exists (select 1 from CONDICAOPAGAMENTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO)
  select next value for G_REGIAO, 1, 1, 'Região Metropolitana' from RDB$DATABASE
  where not exists (select 1 from REGIAO where FK_GRUPOEMPRESAS = 1 and CODREGIAO = 1);

insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO)
  select next value for G_OPNOTAFISCAL, 1, 1, 'Venda de Mercadoria', 'S' from RDB$DATABASE
  where not exists (select 1 from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1);

insert into REFERENCIACOMERCIAL (PK, CODREFERENCIA, NOME)
  select coalesce(max(PK), 0) + 1, 1, 'Banco Cooperativo Regional' from REFERENCIACOMERCIAL
  having not exists (select 1 from REFERENCIACOMERCIAL where CODREFERENCIA = 1);

insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO)
  select next value for G_CLASSIFICACAOFISCALIPI, '7318.15.00', 'Parafusos e pinos roscados' from RDB$DATABASE
  where not exists (select 1 from CLASSIFICACAOFISCALIPI where CODIGO = '7318.15.00');

insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO)
  select next value for G_NATUREZAFISCAL, 1, '5.102', 'Venda de mercadoria adquirida' from RDB$DATABASE
  where not exists (select 1 from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '5.102');

insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, CODIGOMENSAGEM, DESCRICAO, DESCRICAOREDUZIDA)
  select next value for G_MENSAGEMPADRAO, 1, 1, 'Obrigado pela preferência.', 'Agradecimento' from RDB$DATABASE
  where not exists (select 1 from MENSAGEMPADRAO where FK_GRUPOEMPRESAS = 1 and CODIGOMENSAGEM = 1);

insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS, FK_TIPOESTOQUE)
  select next value for G_ESTOQUE, 1, 1, 'Depósito', 'S', 1 from RDB$DATABASE
  where not exists (select 1 from ESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1);

/* The warehouse is the company's own stock, which the inventory count lists. */
update ESTOQUE set FK_TIPOESTOQUE = 1 where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1 and FK_TIPOESTOQUE is null;

insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)
  select next value for G_OPFISICAESTOQUE, 1, 1, 'Entrada por Compra', 'E' from RDB$DATABASE
  where not exists (select 1 from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 1);

insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO)
  select next value for G_GRUPOPRODUTOS, 1, 1, 'Fixadores' from RDB$DATABASE
  where not exists (select 1 from GRUPOPRODUTOS where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

/* A brand, which the stock entry by the supplier's reference requires and the
   batch product change sets on the products, which have none. */
insert into MARCAS (PK, CODIGO, DESCRICAO)
  select next value for G_MARCAS, 1, 'Genérica' from RDB$DATABASE
  where not exists (select 1 from MARCAS where CODIGO = 1);

insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)
  select next value for G_TIPOSGRADE, 1, 1, 'Tamanho', 'Tam' from RDB$DATABASE
  where not exists (select 1 from TIPOSGRADE where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)
  select next value for G_TABELAPRECOVENDA, 1, 1, 'Varejo', 'S' from RDB$DATABASE
  where not exists (select 1 from TABELAPRECOVENDA where FK_GRUPOEMPRESAS = 1 and CODIGOTABELAPRECO = 1);

/* The wholesale table, 10 % under the retail one, filled from it by the
   price table update. */
insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO, FK_TABELAPRECOPRINCIPAL,
    PERCDIFTABPRINCIPAL)
  select next value for G_TABELAPRECOVENDA, 1, 2, 'Atacado', 'S', T.PK, -10 from TABELAPRECOVENDA T
  where T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
    and not exists (select 1 from TABELAPRECOVENDA where FK_GRUPOEMPRESAS = 1 and CODIGOTABELAPRECO = 2);

insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO)
  select next value for G_NIVELAREAS, 1, 1, 'DIRETORIA' from RDB$DATABASE
  where not exists (select 1 from NIVELAREAS where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, CODIGO, DESCRICAO, ATIVO)
  select next value for G_AREAS, 1, N.PK, 1, 'Comercial', 'S' from NIVELAREAS N
  where N.FK_GRUPOEMPRESAS = 1 and N.CODIGO = 1
    and not exists (select 1 from AREAS where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO)
  select next value for G_RATEIOAREASEMPRESA, 1, 1, 'Rateio Comercial' from RDB$DATABASE
  where not exists (select 1 from RATEIOAREASEMPRESA where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into PERCRATEIOAREASEMPRESA (FK_RATEIOAREASEMPRESA, FK_AREASEMPRESA, PERCENTUALRATEIO)
  select R.PK, A.PK, 100 from RATEIOAREASEMPRESA R
  join AREAS A on A.FK_GRUPOEMPRESAS = 1 and A.CODIGO = 1
  where R.FK_GRUPOEMPRESAS = 1 and R.CODIGO = 1
    and not exists (select 1 from PERCRATEIOAREASEMPRESA P where P.FK_RATEIOAREASEMPRESA = R.PK);

insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)
  select next value for G_CENTROCUSTO, 1, 1, 'Loja Centro', 'S' from RDB$DATABASE
  where not exists (select 1 from CENTROCUSTO where FK_GRUPOEMPRESAS = 1 and CODIGOCENTROCUSTO = 1);

insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO)
  select next value for G_RATEIOCENTROCUSTO, 1, 1, 'Rateio Lojas' from RDB$DATABASE
  where not exists (select 1 from RATEIOCENTROCUSTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into PERCENTUALRATEIOCENTROCUSTO (FK_RATEIOCENTROCUSTO, FK_CENTROCUSTO, PERCENTUAL)
  select R.PK, C.PK, 100 from RATEIOCENTROCUSTO R
  join CENTROCUSTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGOCENTROCUSTO = 1
  where R.FK_GRUPOEMPRESAS = 1 and R.CODIGO = 1
    and not exists (select 1 from PERCENTUALRATEIOCENTROCUSTO P where P.FK_RATEIOCENTROCUSTO = R.PK);

insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO,
    CUSTOINDIRETOPRODUCAO)
  select next value for G_CLASSFINANCEIRA, 1, C.CODIGO, C.DESCRICAO, 'R', 'S', 'N'
  from (select cast('01.  .   ' as varchar(9)) as CODIGO, cast('Receitas' as varchar(50)) as DESCRICAO
        from RDB$DATABASE
        union all select '01.01.   ', 'Vendas' from RDB$DATABASE
        union all select '01.01.001', 'Venda de mercadorias' from RDB$DATABASE) C
  where not exists (select 1 from CLASSFINANCEIRA X where X.FK_GRUPOEMPRESAS = 1
                    and X.CODIGOCLASSIFICACAO = C.CODIGO);

insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER, UTILIZACONTASPAGAR)
  select next value for G_HISTORICO, 1, 1, 'Recebimento de venda', 'S', 'N' from RDB$DATABASE
  where not exists (select 1 from HISTORICO where FK_GRUPOEMPRESAS = 1 and CODIGOHISTORICO = 1);

/* The history text of the counter's cash entries (reinforcements and others). */
insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZALANCAMENTOCAIXA)
  select next value for G_HISTORICO, 1, 2, 'Reforço de troco', 'S' from RDB$DATABASE
  where not exists (select 1 from HISTORICO where FK_GRUPOEMPRESAS = 1 and CODIGOHISTORICO = 2);

insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO, ATIVO)
  select next value for G_BANCOS, B.CODIGO, B.DESCRICAO, B.NOME, 'S'
  from (select 1 as CODIGO, cast('Banco Oficial do Brasil' as varchar(50)) as DESCRICAO,
          cast('Banco Oficial' as varchar(20)) as NOME from RDB$DATABASE
        union all select 341, 'Banco Comercial Paulista', 'Comercial Paulista' from RDB$DATABASE) B
  where not exists (select 1 from BANCOS X where X.CODIGOBANCO = B.CODIGO);

/* The company: a trader of the normal tax regime in Campinas (SP), its
   CNPJ that of the test certificate; filled once, while it has none. */
update EMPRESAS set NOME = 'Ferragens Paulista Comércio Ltda', NOMEREDUZ = 'Ferragens Paulista',
    CNPJ = '12.345.678/0001-95', INSCRESTAD = '244.001.236.002', ENDERECO = 'Avenida Francisco Glicério',
    NUMERO = '1500', BAIRRO = 'Centro', CEP = '13012-100', MUNICIPIO = 'Campinas', CODIGOMUNICIPIO = 3509502,
    FK_ESTADOS = 35, TELEFONE = '(19) 3232-1000', CNAE = 4744001, TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N'
  where PK = 1 and CNPJ is null;

insert into TIPODOCUMENTO (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, 'NFE' from TIPODOCUMENTO
  having not exists (select 1 from TIPODOCUMENTO where CODIGO = 'NFE');

insert into TIPODOCUMENTO (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, 'NFC' from TIPODOCUMENTO
  having not exists (select 1 from TIPODOCUMENTO where CODIGO = 'NFC');

insert into TIPODOCUMENTO (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, 'DUP' from TIPODOCUMENTO
  having not exists (select 1 from TIPODOCUMENTO where CODIGO = 'DUP');

insert into TIPODOCUMENTO (PK, CODIGO)
  select coalesce(max(PK), 0) + 1, 'NFT' from TIPODOCUMENTO
  having not exists (select 1 from TIPODOCUMENTO where CODIGO = 'NFT');

/* Series 1 of the NF-e (model 55), of the NFC-e (model 65) and of the
   communication-service invoice (model 21), numbered automatically. */
insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE, FK_MODELODOCUMENTOFISCAL,
    FK_TIPODOCUMENTO, SEQUENCIAL, ULTIMONUMERO, ATIVO)
  select next value for G_SERIENOTA, 1, S.CODIGO, S.DESCRICAO, '1', S.ESPECIE, M.PK, T.PK, 'S', 0, 'S'
  from (select 1 as CODIGO, cast('NF-e Série 1' as varchar(20)) as DESCRICAO, cast('NFE' as varchar(5)) as ESPECIE,
          cast('55' as varchar(4)) as MODELO from RDB$DATABASE
        union all select 2, 'NFC-e Série 1', 'NFC', '65' from RDB$DATABASE
        union all select 3, 'NF Comunicação 1', 'NFT', '21' from RDB$DATABASE) S
  join MODELODOCUMENTOFISCAL M on M.CODIGO = S.MODELO
  join TIPODOCUMENTO T on T.CODIGO = S.ESPECIE
  where not exists (select 1 from SERIENOTA X where X.FK_EMPRESAS = 1 and X.CODSERIENOTA = S.CODIGO);

/* The tax classifications of the products. */
insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO)
  select next value for G_CLASSIFICACAOFISCALIPI, '7318.16.00', 'Porcas' from RDB$DATABASE
  where not exists (select 1 from CLASSIFICACAOFISCALIPI where CODIGO = '7318.16.00');

/* The stock exit of a sale, from the warehouse, allowed below zero. */
insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1,
    PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO)
  select next value for G_OPFISICAESTOQUE, 1, 2, 'Saída por Venda', E.PK, 'S', 'S' from ESTOQUE E
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGOESTOQUE = 1
    and not exists (select 1 from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 2);

/* The natures of a sale inside (5.102) and outside (6.102) the state:
   billed, in the total, raising receivables, ICMS, PIS and COFINS
   calculated, no IPI (a trader's resale); the average cost as the screen's
   defaults. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO)
  select next value for G_NATUREZAFISCAL, 1, '6.102', 'Venda de mercadoria adquirida' from RDB$DATABASE
  where not exists (select 1 from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '6.102');

update NATUREZAFISCAL set FATURAMENTO = 'S', INCORPORANOTOTAL = 'S', GERAFINANCEIRO = 'S', CALCULAICMS = 'S',
    CALCULAICMSST = 'N', CALCULAIPI = 'N', CALCULAPIS = 'S', CALCULACOFINS = 'S', APURACAOIMPOSTOS = 'S',
    DEVOLUCAO = 'N', TIPOFATURAMENTO = 'R', LANCAMATPRIMABENEF = 'N', ATUALIZAVALORESFCI = 'N', DESTACADADOSFCINF = 'N',
    ATUALIZAPRECOCUSTO = 'N', PRECOMEDIOICMS = 'I', PRECOMEDIOICMSST = 'A', PRECOMEDIOIPI = 'A',
    PRECOMEDIOPISCOFINS = 'I', PRECOMEDIODESCONTO = 'D', PRECOMEDIODESPTRANSP = 'A', PRECOMEDIODESPIMPORT = 'I',
    PRECOMEDIOIMPIMPORTACAO = 'I',
    FK_OPFISICAESTOQUE = (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 2)
  where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA in ('5.102', '6.102') and TIPOFATURAMENTO is null;

/* Operation 1, the sale: of goods, by the customer, its natures in and
   outside the state, receivables and installments by the order. */
update OPNOTAFISCAL set FK_CLASSIFICACAOOPNOTA = 1, FK_FINALIDADEEMISSAONF = 1, SOLICITACLIENTEFORNECEDOR = 'C',
    OPERACAOVENDA = 'S', GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S', PARCELAMENTOOBRIGATORIO = 'N',
    CONTROLAEXPEDICAO = 'N', FINANCEIROPELOCAIXA = 'N', ATUALIZAULTIMACOMPRAPRODUTO = 'N', EMISSAOEMNOTAPROPRIA = 'N',
    OPERACAOBENEFICIAMENTO = 'N', CALCULAICMS = 'S', CALCULAIPI = 'N', CALCULAICMSSUBSTTRIB = 'N', CALCULAPIS = 'S',
    CALCULACOFINS = 'S', CALCULAII = 'N', OPERACAOIMPORTACAO = 'N', RECALCULOAUTOMATICOIMPOSTOS = 'S',
    ENTRADAASSISTTECNICA = 'N', ENTRADAPARAORCAMENTO = 'N', BASEPISCOFINSMANUAL = 'N', PRECOMEDIOVALORUNITARIO = 'N',
    CONTROLAESTOQUETERCEIROS = 'N', CALCULAPARTILHAICMS = 'N', FK_SITUACAOTRIBUTARIAISS = 1,
    FK_NATUREZALOCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '5.102'),
    FK_NATUREZAINTERESTADUAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '6.102')
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1 and FK_NATUREZALOCAL is null;

/* The products' taxes: national goods, ICMS taxed in full at 18 %, PIS
   0.65 % and COFINS 3 % (cumulative regime) on the value, IPI not taxed. */
update PRODUTOS set FK_ORIGEMMERCADORIA = 1, FK_SITUACAOTRIBUTARIAICMS = 1, ALIQUOTAICMS = 18,
    FK_SITUACAOTRIBUTARIAIPI = 4, ALIQUOTAIPI = 0, FK_ENQUADRAMENTOIPI = 999, FK_TIPOCALCULOPISCOFINS = 1,
    FK_SITUACAOTRIBUTARIAPIS = 1, ALIQUOTAPIS = 0.65, FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTACOFINS = 3,
    FATORCUSTOINDIRETOPRODUCAO = 100, CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'N', CONTROLANUMEROSERIE = 'N',
    PESOLIQUIDOKG = 0.02, PESOBRUTOKG = 0.02,
    FK_CLASSIFICACAOFISCALIPI = (select PK from CLASSIFICACAOFISCALIPI
                                 where CODIGO = iif(PRODUTOS.CODIGOPRODUTO starting with '01.002.', '7318.16.00',
                                                    '7318.15.00'))
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO starting with '01.' and CODIGOPRODUTO not like '%.'
    and FK_CLASSIFICACAOFISCALIPI is null;

/* The reform's codes of the products and of the sale's natures: full
   taxation (CST 000, classification 000001, which the schema seeds for the
   company); the rates of the years are the schema's. The law fixes no CBS
   rate after 2026: an order or invoice of such a year is saved once the
   year's rate is typed on "Alíquotas IBS/CBS/IS por Ano". */
update PRODUTOS set CSTIBSCBS = '000', CCLASSTRIB = '000001'
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO starting with '01.' and CODIGOPRODUTO not like '%.'
    and CSTIBSCBS is null;
update NATUREZAFISCAL set CSTIBSCBS = '000', CCLASSTRIB = '000001'
  where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA in ('5.102', '6.102') and CSTIBSCBS is null;

/* Their prices in table 1. */
insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO)
  select next value for G_PRECOVENDA, P.PK, T.PK, D.VALOR, current_date
  from (select cast('01.001.0001' as varchar(60)) as CODIGO, cast(0.85 as numeric(18, 6)) as VALOR from RDB$DATABASE
        union all select '01.001.0002', 1.10 from RDB$DATABASE
        union all select '01.002.0001', 0.35 from RDB$DATABASE) D
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
  where not exists (select 1 from PRECOVENDA X where X.FK_PRODUTOS = P.PK and X.FK_TABELAPRECOVENDA = T.PK);

/* The customers: active, Brazilian, without blocking, of concept 1, price
   table 1, condition 1 and seller 1; the company a taxpayer of the ICMS,
   the person and the counter's final consumer final consumers; all paying by boleto. */
update ENTIDADES set FK_SITUACAO = 1, FK_PAISES = (select PK from PAISES where CODIGOBACEN = 1058),
    FK_TIPOBLOQUEIO = 1, FK_TIPOCONCEITO = 1,
    FK_TABELAPRECOVENDA = (select PK from TABELAPRECOVENDA where FK_GRUPOEMPRESAS = 1 and CODIGOTABELAPRECO = 1),
    FK_CONDICAOPAGAMENTO = (select PK from CONDICAOPAGAMENTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1),
    FK_GRUPOENTIDADESCLIENTE = (select PK from GRUPOENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGOGRUPO = 1),
    FK_REGIAO = (select PK from REGIAO where FK_GRUPOEMPRESAS = 1 and CODREGIAO = 1),
    CNPJ = iif(CODIGO = 1, '11.444.777/0001-61', null), INSCRICAOESTADUAL = iif(CODIGO = 1, '110.042.490.114', null),
    CPF = iif(CODIGO = 2, '123.456.789-09', null), SIMPLESNACIONAL = 'N', LIMITECREDITO = 50000
  where FK_GRUPOEMPRESAS = 1 and CODIGO in (1, 2, 4) and FK_SITUACAO is null;

update ENTIDADES set FK_SITUACAO = 1, FK_PAISES = (select PK from PAISES where CODIGOBACEN = 1058),
    FK_TIPOBLOQUEIO = 1, FK_TIPOCONCEITO = 1, CNPJ = '11.222.333/0001-81'
  where FK_GRUPOEMPRESAS = 1 and CODIGO = 3 and FK_SITUACAO is null;

insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS, FK_TIPOPAGAMENTORECEBIMENTO, ISENTOICMSST,
    ISENTOIPI, AGENDARENTREGA)
  select next value for G_CLIENTES, E.PK, iif(E.CODIGO = 1, 'N', 'S'), iif(E.CODIGO = 1, 'S', 'N'), 6, 'N', 'N', 'N'
  from ENTIDADES E
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO in (1, 2, 4)
    and not exists (select 1 from CLIENTES C where C.FK_ENTIDADES = E.PK);

insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES)
  select next value for G_VENDEDORCLIENTE, E.PK, V.PK
  from ENTIDADES E
  join VENDEDOR V on V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 1
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO in (1, 2, 4)
    and not exists (select 1 from VENDEDORCLIENTE X where X.FK_ENTIDADES = E.PK);

/* The entities' addresses in Campinas, with the state and municipality. */
update ENTIDADESENDERECOS set FK_ESTADOS = 35, CODIGOMUNICIPIO = 3509502
  where CODIGOMUNICIPIO is null
    and FK_ENTIDADES in (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO in (1, 2, 3, 4));

/* The boleto account: agency 0057, account 12345-7 of bank 341, its
   portfolio 109 numbering the boletos. */
insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, NOMEAGENCIA)
  select coalesce(max(A.PK), 0) + 1, (select PK from BANCOS where CODIGOBANCO = 341), '0057', 'Campinas Centro'
  from AGENCIAS A
  having not exists (select 1 from AGENCIAS X join BANCOS B on B.PK = X.FK_BANCOS
                     where B.CODIGOBANCO = 341 and X.CODIGOAGENCIA = '0057');

insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR, IDENTIFICACAOEMPRESA, ATIVO)
  select coalesce((select max(PK) from CONTACORRENTE), 0) + 1, A.PK, 1, '12345', '7', '12345', 'S'
  from AGENCIAS A join BANCOS B on B.PK = A.FK_BANCOS
  where B.CODIGOBANCO = 341 and A.CODIGOAGENCIA = '0057'
    and not exists (select 1 from CONTACORRENTE C where C.FK_AGENCIAS = A.PK and C.CONTACORRENTE = '12345');

insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO, ATIVO)
  select coalesce((select max(PK) from CARTEIRASCONTACORRENTE), 0) + 1, C.PK, 109, 0, 'S', 'S'
  from CONTACORRENTE C
  where C.FK_EMPRESAS = 1 and C.CONTACORRENTE = '12345'
    and not exists (select 1 from CARTEIRASCONTACORRENTE X where X.FK_CONTACORRENTE = C.PK and X.CODIGO = 109);

/* The company's settings, one row each: prices of 2 decimals, quantities of
   3; the sale's operation, condition, price table, ICMS base (goods and
   expenses less discounts), NF-e series and default unit; sales below the
   stock allowed; the NF-e in the homologation environment, the paper form
   (FS-DA) offered when the authority cannot be reached, SVC-AN the federal
   contingency; the certificate's file and password are the station's (the
   tool's certificado-demonstracao makes a test one) (the NF-e files go
   beside a database of this machine).
   Boletos of portfolio 109 once the invoice is billed. */
insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDESAIDA, CASASDECIMAISQTDEENTRADA,
    FK_OPNOTAFISCALORCAMENTO, FK_CONDICAOPAGAMENTO, FK_TIPOCALCULOICMSDEFAULT, FK_SERIENOTACAIXA,
    FK_UNIDADEMEDIDADEFAULT, FK_SITUACAOENTIDADES, EDITAQUANTIDADEITEM, EDITAVALORUNITARIOITEM, EDITADESCRICAOITEM,
    FINANCEIROPELOPEDIDO, SAIDADIFERENTEPEDIDO, NOTASAIDASEMPEDIDO, PRODUTOSALDONEGATIVOPEDIDO,
    PRODUTOSALDONEGATIVONOTA, DESCONTOPORITEM, USARORCAMENTO, GRADEPRODUTO, LANCARPRODUTOREPETIDONOTAPEDIDO)
  select next value for G_CONFIGURACAOEMPRESA, 1, 2, 3, 3,
    (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1),
    (select PK from CONDICAOPAGAMENTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1), 7,
    (select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 1),
    (select PK from UNIDADEMEDIDA where FK_GRUPOEMPRESAS = 1 and CODIGOUNIDADE = 'UN'), 1,
    'S', 'S', 'S', 'N', 'S', 'S', 'S', 'S', 'S', 'S', 'N', 'S'
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOLOJA where FK_EMPRESAS = 1);

insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, ALIQUOTAPIS, ALIQUOTACOFINS, OBRIGATORIONCMPRODUTO)
  select next value for G_CONFIGURACAOEMPRESA, 1, 0.65, 3, 'S' from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOGERAL where FK_EMPRESAS = 1);

insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1, ATRIBUIVENDEDORDOCLIENTE)
  select next value for G_CONFIGURACAOEMPRESA, 1,
    (select PK from TABELAPRECOVENDA where FK_GRUPOEMPRESAS = 1 and CODIGOTABELAPRECO = 1), 'S'
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOVENDAS where FK_EMPRESAS = 1);

/* The stock's defaults: the depot, purchases entering it and sales leaving
   it (the express stock exit's operation). */
update OPFISICAESTOQUE set FK_ESTOQUELCTO1 = (select PK from ESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1)
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 1 and FK_ESTOQUELCTO1 is null;

insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUEPADRAO, FK_OPFISICAESTOQUEENTRADA, FK_OPFISICAESTOQUESAIDA)
  select next value for G_CONFIGURACAOEMPRESA, 1,
    (select PK from ESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1),
    (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 1),
    (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 2)
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOESTOQUE where FK_EMPRESAS = 1);

/* The shop's front cash desk, and the administrator may make every kind of
   cash movement (opening, receipt, withdrawal, reinforcement, other entry,
   closing). */
insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO, NUMEROCAIXASAT, VERSAOLAYOUTSAT)
  select next value for G_CAIXA, 1, 1, 'Frente de Loja', 0, 1, '0.08' from RDB$DATABASE
  where not exists (select 1 from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1);

insert into OPERADORPORTIPOMOVIMENTO (PK, FK_TIPOMOVIMENTO, FK_USUARIOS)
  select next value for G_OPERADORPORTIPOMOVIMENTO, T.PK, U.PK
  from TIPOMOVIMENTOCAIXA T cross join USUARIOS U
  where U.NOME = 'ADMINISTRADOR' and not exists (select 1 from OPERADORPORTIPOMOVIMENTO O
    where O.FK_TIPOMOVIMENTO = T.PK and O.FK_USUARIOS = U.PK);

/* The card administrator of the counter's card receipts: credit at 2.00 %
   up to 3 installments and 3.50 % up to 6, credited in 30 days; debit at
   1.50 %, credited the next day. */
insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, APELIDO, CARTAOCREDITO, CARTAODEBITO,
    QTDEDIASCREDITO, QTDEDIASDEBITO, PERCTAXADEBITO)
  select next value for G_ADMCARTAOCREDITO, 1, 1, 'Rede de Cartões', 'Rede', 'S', 'S', 30, 1, 1.50
  from RDB$DATABASE
  where not exists (select 1 from ADMCARTAOCREDITO where FK_GRUPOEMPRESAS = 1 and CODADMCARTAO = 1);

insert into PARCELASADMCARTAOCREDITO (FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)
  select A.PK, T.PARCELAS, T.TAXA
  from ADMCARTAOCREDITO A
  cross join (select 3 as PARCELAS, cast(2.00 as numeric(9,2)) as TAXA from RDB$DATABASE
              union all select 6, cast(3.50 as numeric(9,2)) from RDB$DATABASE) T
  where A.FK_GRUPOEMPRESAS = 1 and A.CODADMCARTAO = 1
    and not exists (select 1 from PARCELASADMCARTAOCREDITO P where P.FK_ADMCARTAOCREDITO = A.PK);

/* The counter sells on the store's series (1) at once: the series' paper
   form (a text layout of the invoice: number, date and customer, one line
   per product with code, description, quantity, unit price and total, the
   invoice's total at the foot), the withdrawals' account (the company's
   account 12345), the final consumer (customer 4) as the sale's
   customer and the screw sold by its barcode; a database of an earlier
   demonstration gets the ones its store's settings lack. */
insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, TAMANHOFORMULARIO,
    LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO, NUMERODEVIAS)
  select next value for G_CONFIGURACAOFORMULARIOS, 1, 4, 1, 'Nota de Venda do Caixa', 66, 6, 'N', 'N', 'N', 'N', 'S', 1
  from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1 and FK_FINALIDADEFORMULARIO = 4
    and CODIGO = 1);

insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL, QUANTIDADELINHAS)
  select next value for G_LOOPFORMULARIOS, C.PK, A.TIPO, A.INICIAL, A.FINAL, A.FINAL - A.INICIAL + 1
  from CONFIGURACAOFORMULARIOS C
  cross join (select 1 as TIPO, 0 as INICIAL, 0 as FINAL from RDB$DATABASE
              union all select 2, 10, 49 from RDB$DATABASE) A
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 4 and C.CODIGO = 1
    and not exists (select 1 from LOOPFORMULARIOS L where L.FK_CONFIGURACAOFORMULARIOS = C.PK);

insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, TEXTOFIXO, LINHA,
    COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS, SEPARADORMILHAR,
    OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)
  select next value for G_CAMPOSFORMULARIOSELECIONADOS, L.PK, D.PK, F.TEXTO, F.LINHA, F.COLUNA, F.TAMANHO, 'N', 'N',
    'N', 'N', F.RODAPE, F.INTEIROS, F.DECIMAIS, F.MILHAR, 1, 1, 1
  from CONFIGURACAOFORMULARIOS C
  join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK
  join (select 1 as TIPO, cast('N.CODIGONOTA' as varchar(60)) as CAMPO, cast(null as varchar(60)) as TEXTO,
          2 as LINHA, 66 as COLUNA, 0 as TAMANHO, 'N' as RODAPE, 6 as INTEIROS, 0 as DECIMAIS, 'N' as MILHAR
          from RDB$DATABASE
        union all select 1, null, 'NOTA', 2, 60, 0, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'N.DATAEMISSAO', null, 4, 60, 0, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'N.NOMECLIENTE', null, 6, 5, 40, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'N.TOTALNOTASAIDA', null, 55, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 2, 'I.CODIGOPRODUTO', null, 1, 2, 12, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.DESCRICAOPRODUTO', null, 1, 15, 30, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.QUANTIDADEITEM', null, 1, 46, 0, 'N', 6, 3, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORUNITARIO', null, 1, 57, 0, 'N', 6, 2, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORTOTAL', null, 1, 67, 0, 'N', 8, 2, 'S' from RDB$DATABASE) F on F.TIPO = L.FK_TIPOLOOP
  left join CAMPOSFORMULARIODISPONIVEIS D on D.NOMEINTERNO = F.CAMPO
    and D.FK_TABELASDISPONIVEIS in (select PK from TABELASDISPONIVEIS where FK_FINALIDADEFORMULARIO = 4)
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 4 and C.CODIGO = 1
    and not exists (select 1 from CAMPOSFORMULARIOSELECIONADOS X join LOOPFORMULARIOS Y on Y.PK = X.FK_LOOPFORMULARIOS
      where Y.FK_CONFIGURACAOFORMULARIOS = C.PK);

update SERIENOTA set FK_CONFIGURACAOFORMULARIOS = (select PK from CONFIGURACAOFORMULARIOS
    where FK_EMPRESAS = 1 and FK_FINALIDADEFORMULARIO = 4 and CODIGO = 1)
  where FK_EMPRESAS = 1 and CODSERIENOTA = 1 and FK_CONFIGURACAOFORMULARIOS is null;

update CONFIGURACAOLOJA set
    FK_SERIENOTACAIXA = coalesce(FK_SERIENOTACAIXA, (select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 1)),
    FK_CONTACORRENTESANGRIA = coalesce(FK_CONTACORRENTESANGRIA,
      (select PK from CONTACORRENTE where FK_EMPRESAS = 1 and CONTACORRENTE = '12345')),
    FK_CLIENTEDEFAULTVENDA = coalesce(FK_CLIENTEDEFAULTVENDA,
      (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 4))
  where FK_EMPRESAS = 1;

/* The counter keeps its cheques and card vouchers under control: each
   stored with its control, taken out by a withdrawal before the closing. */
update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = coalesce(USACONTROLECHEQUECAIXA, 'S'),
    USACONTROLECARTAOCAIXA = coalesce(USACONTROLECARTAOCAIXA, 'S')
  where FK_EMPRESAS = 1;

update GRADEPRODUTO set CODIGOBARRA = 7891000000014
  where CODIGOPRODUTO = '01.001.0001' and CODIGOBARRA is null
    and FK_PRODUTOS in (select PK from PRODUTOS where FK_GRUPOEMPRESAS = 1);

/* Boletos charge interest of 0.03 % a day (0.9 % a month, under the 1 % a
   month of late payments; the boletos keep two decimals of the rate) from
   the day after the due date, and a fine of 2 % (the consumer code's
   ceiling). */
insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO, UTILIZACLASSFINANCEIRA, UTILIZARATEIOAREAS,
    UTILIZARATEIOCENTROCUSTO, USATIPODOCUMENTO, DIASMORABOLETOS, PERCMORABOLETOS, DIASMULTABOLETOS, PERCMULTABOLETOS)
  select 1, 10, 'N', 'N', 'N', 'N', 1, 0.03, 1, 2 from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOFINANCEIRO where FK_EMPRESA = 1);

insert into CONFIGURACAOECF (PK, FK_EMPRESAS)
  select next value for G_CONFIGURACAOEMPRESA, 1 from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOECF where FK_EMPRESAS = 1);

insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, AMBIENTEPRODUCAONFE, FORMULARIOSEGURANCANFE,
    EMITIRNFEFORMULARIOSEGURANCA, CONTINGENCIAFEDERALSCAN, FORMATODANFE, NUMEROVIASDANFE, EMITEBOLETOAPOSFATURADO,
    FK_CARTEIRACONTACORRENTE, PEDIDOVENDANANFE, VENDEDORNANFE, CONTROLADATAFATURAMENTO, EDITADATAEMISSAONF)
  select next value for G_CONFIGURACAOEMPRESA, 1, 'N', 3, 'N', 'S', 'R', 1, 'S',
    (select K.PK from CARTEIRASCONTACORRENTE K join CONTACORRENTE C on C.PK = K.FK_CONTACORRENTE
     where C.FK_EMPRESAS = 1 and C.CONTACORRENTE = '12345' and K.CODIGO = 109),
    'S', 'S', 'N', 'S'
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1);

/* A sale's boletos waiting for the remittance: portfolio 175 of the boleto
   account (CNAB 400) with the title 900 of 1.000,00 of the second customer,
   its installments of 333,33, 333,33 and 333,34 due in 30, 60 and 90 days,
   each with its boleto numbered 501 to 503 by the portfolio (Itaú's check
   digit of agency, account, portfolio and number, modulo 10 with weights 2
   and 1 from the right: 0057 12345 175 00000501 sums 44, digit 6; 502 sums
   46, digit 4; 503 sums 48, digit 2), not yet sent. */
insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO, ATIVO,
    LAYOUTREMESSA)
  select coalesce((select max(PK) from CARTEIRASCONTACORRENTE), 0) + 1, C.PK, 175, 503, 'S', 'S', '400'
  from CONTACORRENTE C
  where C.FK_EMPRESAS = 1 and C.CONTACORRENTE = '12345'
    and not exists (select 1 from CARTEIRASCONTACORRENTE X where X.FK_CONTACORRENTE = C.PK and X.CODIGO = 175);

insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_CARTEIRASCONTACORRENTE, FK_TIPOPAGAMENTORECEBIMENTO,
    PAGARRECEBER, DOCUMENTO, DATAEMISSAO, DATALANCAMENTO, QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL)
  select next value for G_TITULOPAGARRECEBER, 1, E.PK, K.PK, 6, 'R', '900', current_date, current_date, 3, 1000, 1000
  from CARTEIRASCONTACORRENTE K
    join CONTACORRENTE C on C.PK = K.FK_CONTACORRENTE
    join ENTIDADES E on E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 2
  where C.FK_EMPRESAS = 1 and C.CONTACORRENTE = '12345' and K.CODIGO = 175
    and not exists (select 1 from TITULOPAGARRECEBER T where T.FK_CARTEIRASCONTACORRENTE = K.PK);

insert into PARCPAGARRECEBER (FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA,
    VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO)
  select T.PK, N.NUMERO, 6, '900-' || N.NUMERO || '/3', N.VALOR, N.VALOR, N.VALOR, T.DATAEMISSAO + 30 * N.NUMERO
  from TITULOPAGARRECEBER T
    join CARTEIRASCONTACORRENTE K on K.PK = T.FK_CARTEIRASCONTACORRENTE and K.CODIGO = 175
    cross join (select 1 as NUMERO, cast(333.33 as numeric(18,2)) as VALOR from RDB$DATABASE
                union all select 2, 333.33 from RDB$DATABASE
                union all select 3, 333.34 from RDB$DATABASE) N
  where T.FK_EMPRESAS = 1 and T.DOCUMENTO = '900'
    and not exists (select 1 from BOLETOS B where B.FK_CARTEIRASCONTACORRENTE = K.PK);

insert into BOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, FK_ENTIDADES, NOSSONUMERO, DIGITOVERIFICADOR,
    NUMERODOCUMENTO, VALOR, VALORNOMINAL, EMISSAO, VENCIMENTO, PERCMORA, DATAMORA, PERCMULTA, DATAMULTA)
  select next value for G_BOLETOS, 1, K.PK, T.FK_ENTIDADES, cast(500 + P.NUMERODAPARCELA as varchar(11)),
    substring('642' from P.NUMERODAPARCELA for 1), P.DOCUMENTOPARCELA, P.VALORPARCELA, P.VALORPARCELA,
    T.DATAEMISSAO, P.DATAVENCIMENTO, 0.03, P.DATAVENCIMENTO + 1, 2, P.DATAVENCIMENTO + 1
  from PARCPAGARRECEBER P
    join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER
    join CARTEIRASCONTACORRENTE K on K.PK = T.FK_CARTEIRASCONTACORRENTE and K.CODIGO = 175
  where T.FK_EMPRESAS = 1 and T.DOCUMENTO = '900'
    and not exists (select 1 from BOLETOPARCPAGARRECEBER L where L.FK_PARCPAGARRECEBER = P.PK);

insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER)
  select B.PK, P.PK
  from BOLETOS B
    join CARTEIRASCONTACORRENTE K on K.PK = B.FK_CARTEIRASCONTACORRENTE and K.CODIGO = 175
    join TITULOPAGARRECEBER T on T.FK_CARTEIRASCONTACORRENTE = K.PK and T.DOCUMENTO = '900'
    join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK and P.DOCUMENTOPARCELA = B.NUMERODOCUMENTO
  where B.FK_EMPRESAS = 1 and not exists (select 1 from HISTORICOBOLETO H where H.FK_BOLETOS = B.PK);

insert into HISTORICOBOLETO (FK_BOLETOS, FK_STATUSBOLETO, DATA)
  select B.PK, 1, B.EMISSAO
  from BOLETOS B join CARTEIRASCONTACORRENTE K on K.PK = B.FK_CARTEIRASCONTACORRENTE and K.CODIGO = 175
  where B.FK_EMPRESAS = 1 and not exists (select 1 from HISTORICOBOLETO H where H.FK_BOLETOS = B.PK);

insert into CONFIGURACAOCOMUM (PK, CALCULAPARTILHAICMS, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS)
  select 1, 'S', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOCOMUM);

/* The report types of the selection screens: each select answers CODIGO and
   DESCRICAO; an empty text or a 0 at an end of a range means no limit. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 3, null, 3, 'Empresas',
    'select lpad(cast(E.CODIGO as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO from EMPRESAS E
       where E.CODIGO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 3);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 10, null, 10, 'Grupos de Empresas',
    'select lpad(cast(G.CODIGO as varchar(10)), 6, ''0'') as CODIGO, G.DESCRICAO from GRUPOEMPRESAS G
       where G.CODIGO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 10);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 6, null, 6, 'Operações de Nota',
    'select lpad(cast(O.CODIGOOPNOTA as varchar(10)), 6, ''0'') as CODIGO, O.DESCRICAO from OPNOTAFISCAL O
       where O.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and O.CODIGOOPNOTA between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 6);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 12, null, 12, 'Grupos de Entidades',
    'select lpad(cast(G.CODIGOGRUPO as varchar(10)), 6, ''0'') as CODIGO, G.DESCRICAO from GRUPOENTIDADES G
       where G.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and G.CODIGOGRUPO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 12);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 13, null, 13, 'Regiões',
    'select lpad(cast(R.CODREGIAO as varchar(10)), 6, ''0'') as CODIGO, R.DESCRICAO from REGIAO R
       where R.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and R.CODREGIAO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 13);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 14, null, 14, 'Condições de Pagamento',
    'select lpad(cast(C.CODIGO as varchar(10)), 6, ''0'') as CODIGO, C.DESCRICAO from CONDICAOPAGAMENTO C
       where (C.FK_EMPRESAS = :FK_Empresas or C.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
         and C.CODIGO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 14);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 27, null, 27, 'Vendedores',
    'select lpad(cast(V.CODIGO as varchar(10)), 6, ''0'') as CODIGO, V.NOME as DESCRICAO from VENDEDOR V
       where V.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and V.CODIGO between :CodigoInicial and :CodigoFinal
         and (:FK_TipoComissao = 0 or V.FK_TIPOCOMISSAO = :FK_TipoComissao)'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 27);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 30, null, 30, 'Referências Comerciais',
    'select lpad(cast(R.CODREFERENCIA as varchar(10)), 6, ''0'') as CODIGO, R.NOME as DESCRICAO from REFERENCIACOMERCIAL R
       where R.CODREFERENCIA between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 30);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 3201, 32, 3201, 'Entidades',
    'select lpad(cast(E.CODIGO as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO from ENTIDADES E
       where E.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas
         and (:CodigoInicial = 0 or E.CODIGO >= :CodigoInicial) and (:CodigoFinal = 0 or E.CODIGO <= :CodigoFinal)
         and ((cast(:FlagCliente as varchar(1)) = ''S'' and E.CLIENTE = ''S'')
           or (cast(:FlagFornecedor as varchar(1)) = ''S'' and E.FORNECEDOR = ''S'')
           or (cast(:FlagTransportadora as varchar(1)) = ''S'' and E.TRANSPORTADORA = ''S'')
           or (cast(:FlagDespesa as varchar(1)) = ''S'' and E.DESPESA = ''S''))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 3201);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 21701, 217, 21701, 'Classificações Fiscais',
    'select C.CODIGO, C.DESCRICAO from CLASSIFICACAOFISCALIPI C
       where (cast(:sCodigoInicial as varchar(10)) = '''' or C.CODIGO >= cast(:sCodigoInicial as varchar(10)))
         and (cast(:sCodigoFinal as varchar(10)) = '''' or C.CODIGO <= cast(:sCodigoFinal as varchar(10)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 21701);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 701, 7, 701, 'Naturezas Fiscais',
    'select N.CODIGONATUREZA as CODIGO, N.DESCRICAO from NATUREZAFISCAL N
       where N.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas
         and (cast(:CodigoInicial as varchar(8)) = '''' or N.CODIGONATUREZA >= cast(:CodigoInicial as varchar(8)))
         and (cast(:CodigoFinal as varchar(8)) = '''' or N.CODIGONATUREZA <= cast(:CodigoFinal as varchar(8)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 701);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 801, 8, 801, 'Mensagens Padrão',
    'select lpad(cast(M.CODIGOMENSAGEM as varchar(10)), 6, ''0'') as CODIGO, M.DESCRICAOREDUZIDA as DESCRICAO from MENSAGEMPADRAO M
       where M.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and M.CODIGOMENSAGEM between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 801);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 401, 4, 401, 'Estoques',
    'select lpad(cast(E.CODIGOESTOQUE as varchar(10)), 6, ''0'') as CODIGO, E.DESCRICAO from ESTOQUE E
       where E.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and E.CODIGOESTOQUE between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 401);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 501, 5, 501, 'Operações Físicas de Estoque',
    'select lpad(cast(O.CODIGOOPFISICAESTOQUE as varchar(10)), 6, ''0'') as CODIGO, O.DESCRICAO from OPFISICAESTOQUE O
       where O.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas
         and O.CODIGOOPFISICAESTOQUE between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 501);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 1101, 11, 1101, 'Grupos de Produtos',
    'select lpad(cast(G.CODIGO as varchar(10)), 6, ''0'') as CODIGO, G.DESCRICAO from GRUPOPRODUTOS G
       where G.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and G.CODIGO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 1101);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 2302, 23, 2302, 'Tipos de Grade',
    'select lpad(cast(T.CODIGO as varchar(10)), 6, ''0'') as CODIGO, T.DESCRICAO from TIPOSGRADE T
       where T.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas and T.CODIGO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 2302);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 2201, 22, 2201, 'Tabelas de Preço',
    'select lpad(cast(T.CODIGOTABELAPRECO as varchar(10)), 6, ''0'') as CODIGO, T.DESCRICAO from TABELAPRECOVENDA T
       where T.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas
         and T.CODIGOTABELAPRECO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 2201);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 2202, 22, 2202, 'Produtos',
    'select P.CODIGOPRODUTO as CODIGO, P.DESCRICAO from PRODUTOS P
       where P.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas
         and (cast(:sCodigoInicial as varchar(60)) = '''' or P.CODIGOPRODUTO >= cast(:sCodigoInicial as varchar(60)))
         and (cast(:sCodigoFinal as varchar(60)) = '''' or P.CODIGOPRODUTO <= cast(:sCodigoFinal as varchar(60)))
         and ((P.ATIVO = ''S'' and cast(:sIncluiAtivos as varchar(1)) = ''S'')
           or (P.ATIVO is distinct from ''S'' and cast(:sIncluiInativos as varchar(1)) = ''S''))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 2202);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 2401, 24, 2401, 'Unidades de Medida',
    'select U.CODIGOUNIDADE as CODIGO, U.DESCRICAO from UNIDADEMEDIDA U
       where U.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas
         and (cast(:CodigoInicial as varchar(6)) = '''' or U.CODIGOUNIDADE >= cast(:CodigoInicial as varchar(6)))
         and (cast(:CodigoFinal as varchar(6)) = '''' or U.CODIGOUNIDADE <= cast(:CodigoFinal as varchar(6)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 2401);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 5201, 52, 5201, 'Produtos por Tabela de Preço',
    'select G.CODIGOPRODUTO as CODIGO, G.DESCRICAO || '' - '' || T.DESCRICAO as DESCRICAO
       from GRADEPRODUTO G
       join PRODUTOS P on P.PK = G.FK_PRODUTOS
       join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = P.FK_GRUPOEMPRESAS
       where P.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas
         and T.CODIGOTABELAPRECO between :iCodigoInicial and :iCodigoFinal
         and (cast(:sProdutoInicial as varchar(60)) = '''' or G.CODIGOPRODUTO >= cast(:sProdutoInicial as varchar(60)))
         and (cast(:sProdutoFinal as varchar(60)) = '''' or G.CODIGOPRODUTO <= cast(:sProdutoFinal as varchar(60)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 5201);

/* The financial registrations' lists: the company scope's records (all the
   banks) between two codes; the classifications' codes as text. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select T.PK, null, T.PK, T.DESCRICAO, T.TEXTOSQL from (
    select 15 as PK, cast('Históricos' as varchar(50)) as DESCRICAO, cast(
      'select lpad(cast(H.CODIGOHISTORICO as varchar(10)), 6, ''0'') as CODIGO, H.DESCRICAO from HISTORICO H
         where (H.FK_EMPRESAS = :FK_Empresas or H.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and H.CODIGOHISTORICO between :CodigoInicial and :CodigoFinal' as varchar(1000)) as TEXTOSQL
    from RDB$DATABASE
    union all select 17, 'Centros de Custo',
      'select lpad(cast(C.CODIGOCENTROCUSTO as varchar(10)), 6, ''0'') as CODIGO, C.DESCRICAO from CENTROCUSTO C
         where (C.FK_EMPRESAS = :FK_Empresas or C.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and C.CODIGOCENTROCUSTO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 18, 'Rateios de Centro de Custo',
      'select lpad(cast(R.CODIGO as varchar(10)), 6, ''0'') as CODIGO, R.DESCRICAO from RATEIOCENTROCUSTO R
         where (R.FK_EMPRESAS = :FK_Empresas or R.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and R.CODIGO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 19, 'Áreas da Empresa',
      'select lpad(cast(A.CODIGO as varchar(10)), 6, ''0'') as CODIGO, A.DESCRICAO from AREAS A
         where (A.FK_EMPRESAS = :FK_Empresas or A.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and A.CODIGO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 20, 'Rateios de Áreas',
      'select lpad(cast(R.CODIGO as varchar(10)), 6, ''0'') as CODIGO, R.DESCRICAO from RATEIOAREASEMPRESA R
         where (R.FK_EMPRESAS = :FK_Empresas or R.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and R.CODIGO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 21, 'Níveis de Áreas',
      'select lpad(cast(N.CODIGO as varchar(10)), 6, ''0'') as CODIGO, N.DESCRICAO from NIVELAREAS N
         where (N.FK_EMPRESAS = :FK_Empresas or N.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and N.CODIGO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 25, 'Bancos',
      'select lpad(cast(B.CODIGOBANCO as varchar(10)), 6, ''0'') as CODIGO, B.DESCRICAO from BANCOS B
         where B.CODIGOBANCO between :CodigoInicial and :CodigoFinal' from RDB$DATABASE
    union all select 26, 'Classificações Financeiras',
      'select C.CODIGOCLASSIFICACAO as CODIGO, C.DESCRICAO from CLASSFINANCEIRA C
         where (C.FK_EMPRESAS = :FK_Empresas or C.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
           and C.CODIGOCLASSIFICACAO between cast(:CodigoInicial as varchar(9))
           and cast(:CodigoFinal as varchar(9))' from RDB$DATABASE) T
  where not exists (select 1 from SELECTSRELATORIOS S where S.PK = T.PK);

/* The incoming invoices of the invoice report (group 13): number and
   supplier of the company's invoices, or of its group's with "Consolidado",
   by issue and entry periods (the empty date: no bound), supplier and the
   supplier's order (empty: any). */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 1301, 13, 1301, 'Notas de Entrada',
    'select lpad(cast(N.CODIGONOTA as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO
       from NOTAFISCALENTRADA N
       join EMPRESAS EM on EM.PK = N.FK_EMPRESAS
       left join ENTIDADES E on E.PK = N.FK_ENTIDADES
       where (EM.PK = :iFK_Empresas
           or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or N.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or N.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:dEntradaInicial as date) = date ''1899-12-30'' or N.DATALANCAMENTO >= :dEntradaInicial)
         and (cast(:dEntradaFinal as date) = date ''1899-12-30'' or N.DATALANCAMENTO <= :dEntradaFinal)
         and (cast(:iFK_Entidades as integer) = 0 or N.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or N.PEDIDOFORNECEDOR = :sPedidoFornecedor)'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 1301);

/* The purchase reports' types, each listing what its selection's lines
   filter (the empty date: no bound; a key 0: any):
   - 32 (report) the company's purchase requisitions, or its group's with "Consolidado", by issue and limit
     periods, buyer and grid item (code and product);
   - 802 (group 8) the company's purchase orders, or its group's, by issue period, order, situation, supplier,
     operation, cost centre, production order, grid item, supplier group, brand, product group and supplier's
     order (number and supplier);
   - 901 (group 9) the scheduled deliveries of the company's purchase orders, or its group's, by issue and
     delivery periods, the order filters and the situation ("A" still to receive: 1, 2 and 6; "F" received: 5
     and 7; "T" any) (order number and supplier, one line per scheduled delivery, or per item without one on the
     order's delivery date);
   - 1001 (group 10) the deliveries made of the company's purchase orders, or its group's, by issue period and
     the order filters (order number and supplier, one line per delivery made);
   - 125 (report) the ordered grid items of the company's purchase orders, or its group's, by cost centre (the
     item's, else the order's), by issue period, situation, supplier, operation, cost centre and product (cost
     centre code and item);
   - 69 (report) the same by level: the cost centres have no levels, each is its own last one, so "Inclui Último
     Nível" leaves the list as it is;
   - 81 (report) the ordered grid items of the company's purchase orders, or its group's, in the situations
     ticked, by order, product type, product group type, product group, brand, supplier, grid item, issue
     period, cost centre and supplier's order (item code and description);
   - 82 (report) the same by grid: inactive grid items only with "Inclui Inativos", the grid type and attribute
     of the item's grid (item code and description). */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 32, null, 32, 'Requisições de Compra',
    'select lpad(cast(R.CODIGO as varchar(10)), 6, ''0'') as CODIGO, R.DESCRICAOPRODUTO as DESCRICAO
       from REQUISICAOCOMPRA R
       join EMPRESAS EM on EM.PK = R.FK_EMPRESAS
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dEmissaoIni as date) = date ''1899-12-30'' or R.DATA >= :dEmissaoIni)
         and (cast(:dEmissaoFim as date) = date ''1899-12-30'' or R.DATA <= :dEmissaoFim)
         and (cast(:dLimiteIni as date) = date ''1899-12-30'' or R.DATALIMITE >= :dLimiteIni)
         and (cast(:dLimiteFim as date) = date ''1899-12-30'' or R.DATALIMITE <= :dLimiteFim)
         and (cast(:iFK_Usuarios as integer) = 0 or R.FK_USUARIOS = :iFK_Usuarios)
         and (cast(:iFK_GradeProduto as integer) = 0 or R.FK_GRADEPRODUTO = :iFK_GradeProduto)'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 32);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 802, 8, 802, 'Pedidos de Compra',
    'select lpad(cast(P.CODIGOPEDIDO as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO
       from PEDIDOCOMPRA P
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       left join ENTIDADES E on E.PK = P.FK_ENTIDADES
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:iFK_SituacaoPedido as integer) = 0 or P.FK_SITUACAOPEDIDO = :iFK_SituacaoPedido)
         and (cast(:iFK_PedidoCompra as integer) = 0 or P.PK = :iFK_PedidoCompra)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_OpNotafiscal as integer) = 0 or P.FK_OPNOTAFISCAL = :iFK_OpNotafiscal)
         and (cast(:iFK_CentroCusto as integer) = 0 or (P.FK_CENTROCUSTO = :iFK_CentroCusto or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_CENTROCUSTO = :iFK_CentroCusto)))
         and (cast(:iFK_GradeProduto as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_GRADEPRODUTOS = :iFK_GradeProduto))
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)
         and (cast(:iFK_OrdemProducao as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_ORDEMPRODUCAO = :iFK_OrdemProducao))
         and (cast(:iFK_GrupoFornecedores as integer) = 0 or E.FK_GRUPOENTIDADESFORNECEDOR = :iFK_GrupoFornecedores)
         and (cast(:iFK_Marcas as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and exists (select 1 from GRADEPRODUTO XG join PRODUTOS XP on XP.PK = XG.FK_PRODUTOS where XG.PK = X.FK_GRADEPRODUTOS and XP.FK_MARCAS = :iFK_Marcas)))
         and (cast(:iFK_GrupoProdutos as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and exists (select 1 from GRADEPRODUTO XG join GRUPOPORPRODUTO GP on GP.FK_PRODUTOS = XG.FK_PRODUTOS where XG.PK = X.FK_GRADEPRODUTOS and GP.FK_GRUPOPRODUTOS = :iFK_GrupoProdutos)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 802);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 901, 9, 901, 'Programação de Entrega',
    'select lpad(cast(P.CODIGOPEDIDO as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO
       from ITENSPEDIDOCOMPRA I
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       left join ENTIDADES E on E.PK = P.FK_ENTIDADES
       left join ENTREGAPEDIDOCOMPRA EP on EP.FK_ITENSPEDIDOCOMPRA = I.PK
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:dEntregaInicial as date) = date ''1899-12-30'' or coalesce(EP.DATAPREVISTA, P.DATAENTREGA) >= :dEntregaInicial)
         and (cast(:dEntregaFinal as date) = date ''1899-12-30'' or coalesce(EP.DATAPREVISTA, P.DATAENTREGA) <= :dEntregaFinal)
         and (cast(:iFK_PedidoCompra as integer) = 0 or P.PK = :iFK_PedidoCompra)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_OpNotaFiscal as integer) = 0 or P.FK_OPNOTAFISCAL = :iFK_OpNotaFiscal)
         and (cast(:iFK_CentroCusto as integer) = 0 or (P.FK_CENTROCUSTO = :iFK_CentroCusto or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_CENTROCUSTO = :iFK_CentroCusto)))
         and (cast(:iFK_GradeProduto as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_GRADEPRODUTOS = :iFK_GradeProduto))
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)
         and (cast(:sSituacao as varchar(1)) = ''T'' or (cast(:sSituacao as varchar(1)) = ''A'' and P.FK_SITUACAOPEDIDO in (1, 2, 6))
           or (cast(:sSituacao as varchar(1)) = ''F'' and P.FK_SITUACAOPEDIDO in (5, 7)))'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 901);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 1001, 10, 1001, 'Pedidos de Compra com Entrega',
    'select lpad(cast(P.CODIGOPEDIDO as varchar(10)), 6, ''0'') as CODIGO, E.NOME as DESCRICAO
       from ENTREGAPEDCOMPRAREALIZADO ER
       join ITENSPEDIDOCOMPRA I on I.PK = ER.FK_ITENSPEDIDOCOMPRA
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       left join ENTIDADES E on E.PK = P.FK_ENTIDADES
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:iFK_PedidoCompra as integer) = 0 or P.PK = :iFK_PedidoCompra)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_OpNotaFiscal as integer) = 0 or P.FK_OPNOTAFISCAL = :iFK_OpNotaFiscal)
         and (cast(:iFK_CentroCusto as integer) = 0 or (P.FK_CENTROCUSTO = :iFK_CentroCusto or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_CENTROCUSTO = :iFK_CentroCusto)))
         and (cast(:iFK_GradeProduto as integer) = 0 or exists (select 1 from ITENSPEDIDOCOMPRA X where X.FK_PEDIDOCOMPRA = P.PK and X.FK_GRADEPRODUTOS = :iFK_GradeProduto))
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 1001);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 125, null, 125, 'Produtos por Centro de Custo',
    'select coalesce(cast(C.CODIGOCENTROCUSTO as varchar(10)), '''') as CODIGO, G.DESCRICAO as DESCRICAO
       from ITENSPEDIDOCOMPRA I
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
       join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
       left join CENTROCUSTO C on C.PK = coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO)
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dDataInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dDataInicial)
         and (cast(:dDataFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dDataFinal)
         and (cast(:iFK_Situacaopedido as integer) = 0 or P.FK_SITUACAOPEDIDO = :iFK_Situacaopedido)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_OpNotafiscal as integer) = 0 or P.FK_OPNOTAFISCAL = :iFK_OpNotafiscal)
         and (cast(:iFK_CentroCusto as integer) = 0 or coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO) = :iFK_CentroCusto)
         and (cast(:sCodigoFamilia as varchar(30)) = '''' or PR.CODIGOPRODUTO = :sCodigoFamilia)
       group by C.CODIGOCENTROCUSTO, G.DESCRICAO'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 125);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 69, null, 69, 'Produtos por Centro de Custo por Nível',
    'select coalesce(cast(C.CODIGOCENTROCUSTO as varchar(10)), '''') as CODIGO, G.DESCRICAO as DESCRICAO
       from ITENSPEDIDOCOMPRA I
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
       join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
       left join CENTROCUSTO C on C.PK = coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO)
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and (cast(:dDataInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dDataInicial)
         and (cast(:dDataFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dDataFinal)
         and (cast(:iFK_Situacaopedido as integer) = 0 or P.FK_SITUACAOPEDIDO = :iFK_Situacaopedido)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_OpNotafiscal as integer) = 0 or P.FK_OPNOTAFISCAL = :iFK_OpNotafiscal)
         and (cast(:iFK_CentroCusto as integer) = 0 or coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO) = :iFK_CentroCusto)
         and (cast(:sCodigoFamilia as varchar(30)) = '''' or PR.CODIGOPRODUTO = :sCodigoFamilia)
       group by C.CODIGOCENTROCUSTO, G.DESCRICAO'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 69);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 81, null, 81, 'Pedidos de Compra por Grupo',
    'select G.CODIGOPRODUTO as CODIGO, G.DESCRICAO as DESCRICAO
       from ITENSPEDIDOCOMPRA I
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
       join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and ((P.FK_SITUACAOPEDIDO = 1 and cast(:sEmAberto as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 2 and cast(:sExpedir as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 3 and cast(:sCancelado as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO in (5, 7) and cast(:sFaturado as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 6 and cast(:sFaturadoParcial as varchar(1)) = ''S''))
         and (cast(:iFK_PedidoCompra as integer) = 0 or P.PK = :iFK_PedidoCompra)
         and (cast(:iFk_TipoProduto as integer) = 0 or PR.FK_TIPOPRODUTO = :iFk_TipoProduto)
         and (cast(:iFk_TipoGrupo as integer) = 0 or exists (select 1 from GRUPOPORPRODUTO GP join GRUPOPRODUTOS GR on GR.PK = GP.FK_GRUPOPRODUTOS where GP.FK_PRODUTOS = PR.PK and GR.FK_TIPOSGRUPOPRODUTOS = :iFk_TipoGrupo))
         and (cast(:iFk_Grupo as integer) = 0 or exists (select 1 from GRUPOPORPRODUTO GP join GRUPOPRODUTOS GR on GR.PK = GP.FK_GRUPOPRODUTOS where GP.FK_PRODUTOS = PR.PK and GR.PK = :iFk_Grupo))
         and (cast(:iFk_Marcas as integer) = 0 or PR.FK_MARCAS = :iFk_Marcas)
         and (cast(:iFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :iFK_Entidades)
         and (cast(:iFK_GradeProduto as integer) = 0 or G.PK = :iFK_GradeProduto)
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:iFK_CentroCusto as integer) = 0 or coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO) = :iFK_CentroCusto)
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor) group by G.CODIGOPRODUTO, G.DESCRICAO'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 81);

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 82, null, 82, 'Pedidos de Compra por Grupo e Grade',
    'select G.CODIGOPRODUTO as CODIGO, G.DESCRICAO as DESCRICAO
       from ITENSPEDIDOCOMPRA I
       join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
       join EMPRESAS EM on EM.PK = P.FK_EMPRESAS
       join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
       join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
       where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
         and ((P.FK_SITUACAOPEDIDO = 1 and cast(:sEmAberto as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 2 and cast(:sExpedir as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 3 and cast(:sCancelado as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO in (5, 7) and cast(:sFaturado as varchar(1)) = ''S'')
           or (P.FK_SITUACAOPEDIDO = 6 and cast(:sFaturadoParcial as varchar(1)) = ''S''))
         and (G.ATIVO = ''S'' or cast(:sIncluiInativos as varchar(1)) = ''S'')
         and (cast(:iFK_GradeProduto as integer) = 0 or G.PK = :iFK_GradeProduto)
         and (cast(:iFk_TipoGrade as integer) = 0 or exists (select 1 from COMPOSICAOGRADEPRODUTO CG join ATRIBUTOSGRADEPOSSIVIESPRODUTO AG on AG.PK = CG.FK_ATRIBUTOSGRADEPOSSIVEISPRODU join ATRIBUTOSTIPOSGRADE ATG on ATG.PK = AG.FK_ATRIBUTOSTIPOSGRADE where CG.FK_GRADEPRODUTO = G.PK and ATG.FK_TIPOSGRADE = :iFk_TipoGrade))
         and (cast(:iFk_Atributo as integer) = 0 or exists (select 1 from COMPOSICAOGRADEPRODUTO CG join ATRIBUTOSGRADEPOSSIVIESPRODUTO AG on AG.PK = CG.FK_ATRIBUTOSGRADEPOSSIVEISPRODU join ATRIBUTOSTIPOSGRADE ATG on ATG.PK = AG.FK_ATRIBUTOSTIPOSGRADE where CG.FK_GRADEPRODUTO = G.PK and ATG.PK = :iFk_Atributo))
         and (cast(:iFk_TipoProduto as integer) = 0 or PR.FK_TIPOPRODUTO = :iFk_TipoProduto)
         and (cast(:iFk_TipoGrupo as integer) = 0 or exists (select 1 from GRUPOPORPRODUTO GP join GRUPOPRODUTOS GR on GR.PK = GP.FK_GRUPOPRODUTOS where GP.FK_PRODUTOS = PR.PK and GR.FK_TIPOSGRUPOPRODUTOS = :iFk_TipoGrupo))
         and (cast(:iFk_GrupoProduto as integer) = 0 or exists (select 1 from GRUPOPORPRODUTO GP join GRUPOPRODUTOS GR on GR.PK = GP.FK_GRUPOPRODUTOS where GP.FK_PRODUTOS = PR.PK and GR.PK = :iFk_GrupoProduto))
         and (cast(:iFk_Marcas as integer) = 0 or PR.FK_MARCAS = :iFk_Marcas)
         and (cast(:IFK_Entidades as integer) = 0 or P.FK_ENTIDADES = :IFK_Entidades)
         and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATAEMISSAO >= :dEmissaoInicial)
         and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATAEMISSAO <= :dEmissaoFinal)
         and (cast(:iFK_CentroCusto as integer) = 0 or coalesce(I.FK_CENTROCUSTO, P.FK_CENTROCUSTO) = :iFK_CentroCusto)
         and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor) group by G.CODIGOPRODUTO, G.DESCRICAO'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 82);

/* Their built-in layouts, keyed and coded as the type: a page header with
   the column titles and a detail line per record, in code order. */
insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
    IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM)
  select S.PK, S.PK, S.PK, S.DESCRICAO, 'N', 'S', 'N', 6, 'N' from SELECTSRELATORIOS S
  where S.PK in (3, 6, 10, 12, 13, 14, 27, 30, 401, 501, 701, 801, 1101, 2201, 2202, 2302, 2401, 3201, 5201, 21701,
      15, 17, 18, 19, 20, 21, 25, 26, 1301, 32, 69, 81, 82, 125, 802, 901, 1001)
    and not exists (select 1 from LAYOUTSCUSTOMIZADOS L where L.FK_SELECTSRELATORIOS = S.PK);

insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  select next value for G_ORDEMRELATORIO, L.PK, 1, 'CODIGO', 'N', 'N' from LAYOUTSCUSTOMIZADOS L
  where L.PK in (3, 6, 10, 12, 13, 14, 27, 30, 401, 501, 701, 801, 1101, 2201, 2202, 2302, 2401, 3201, 5201, 21701,
      15, 17, 18, 19, 20, 21, 25, 26, 1301, 32, 69, 81, 82, 125, 802, 901, 1001)
    and not exists (select 1 from ORDEMRELATORIO O where O.FK_LAYOUTSCUSTOMIZADOS = L.PK);

insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
    INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA)
  select next value for G_AREASRELATORIO, L.PK, A.CODIGO, A.TIPO, 1, 'N', 'S'
  from LAYOUTSCUSTOMIZADOS L
  cross join (select 1 as CODIGO, 2 as TIPO from RDB$DATABASE union all select 2, 4 from RDB$DATABASE) A
  where L.PK in (3, 6, 10, 12, 13, 14, 27, 30, 401, 501, 701, 801, 1101, 2201, 2202, 2302, 2401, 3201, 5201, 21701,
      15, 17, 18, 19, 20, 21, 25, 26, 1301, 32, 69, 81, 82, 125, 802, 901, 1001)
    and not exists (select 1 from AREASRELATORIO R where R.FK_LAYOUTSCUSTOMIZADOS = L.PK);

insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)
  select next value for G_CAMPOSRELATORIO, A.PK, 1, 1, 1, 'Código           Descrição'
  from AREASRELATORIO A
  where A.CODIGO = 1
    and A.FK_LAYOUTSCUSTOMIZADOS in (3, 6, 10, 12, 13, 14, 27, 30, 401, 501, 701, 801, 1101, 2201, 2202, 2302, 2401,
      3201, 5201, 21701,
      15, 17, 18, 19, 20, 21, 25, 26, 1301, 32, 69, 81, 82, 125, 802, 901, 1001)
    and not exists (select 1 from CAMPOSRELATORIO C where C.FK_AREASRELATORIO = A.PK);

insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
    POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  select next value for G_CAMPOSRELATORIO, A.PK, 1, 1, C.COLUNA, C.NOME, 0, 0, 1, C.TAMANHO, 'N', 'N', 'N'
  from AREASRELATORIO A
  cross join (select 1 as COLUNA, cast('CODIGO' as varchar(50)) as NOME, 16 as TAMANHO from RDB$DATABASE
              union all select 18, 'DESCRICAO', 60 from RDB$DATABASE) C
  where A.CODIGO = 2
    and A.FK_LAYOUTSCUSTOMIZADOS in (3, 6, 10, 12, 13, 14, 27, 30, 401, 501, 701, 801, 1101, 2201, 2202, 2302, 2401,
      3201, 5201, 21701,
      15, 17, 18, 19, 20, 21, 25, 26, 1301, 32, 69, 81, 82, 125, 802, 901, 1001)
    and not exists (select 1 from CAMPOSRELATORIO X where X.FK_AREASRELATORIO = A.PK);

/* The card administrators' list of the company scope between two codes, with
   its built-in layout as the lists above. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)
  select 16, null, 16, 'Administradoras de Cartão',
    'select lpad(cast(A.CODADMCARTAO as varchar(10)), 6, ''0'') as CODIGO, A.NOME as DESCRICAO from ADMCARTAOCREDITO A
       where (A.FK_EMPRESAS = :FK_Empresas or A.FK_GRUPOEMPRESAS = :FK_GrupoEmpresas)
         and A.CODADMCARTAO between :CodigoInicial and :CodigoFinal'
  from RDB$DATABASE where not exists (select 1 from SELECTSRELATORIOS where PK = 16);

insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
    IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM)
  select 16, 16, 16, 'Administradoras de Cartão', 'N', 'S', 'N', 6, 'N' from RDB$DATABASE
  where not exists (select 1 from LAYOUTSCUSTOMIZADOS L where L.FK_SELECTSRELATORIOS = 16);

insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  select next value for G_ORDEMRELATORIO, 16, 1, 'CODIGO', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from ORDEMRELATORIO O where O.FK_LAYOUTSCUSTOMIZADOS = 16);

insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
    INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA)
  select next value for G_AREASRELATORIO, 16, A.CODIGO, A.TIPO, 1, 'N', 'S'
  from (select 1 as CODIGO, 2 as TIPO from RDB$DATABASE union all select 2, 4 from RDB$DATABASE) A
  where not exists (select 1 from AREASRELATORIO R where R.FK_LAYOUTSCUSTOMIZADOS = 16);

insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)
  select next value for G_CAMPOSRELATORIO, A.PK, 1, 1, 1, 'Código           Descrição'
  from AREASRELATORIO A
  where A.CODIGO = 1 and A.FK_LAYOUTSCUSTOMIZADOS = 16
    and not exists (select 1 from CAMPOSRELATORIO C where C.FK_AREASRELATORIO = A.PK);

insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
    POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  select next value for G_CAMPOSRELATORIO, A.PK, 1, 1, C.COLUNA, C.NOME, 0, 0, 1, C.TAMANHO, 'N', 'N', 'N'
  from AREASRELATORIO A
  cross join (select 1 as COLUNA, cast('CODIGO' as varchar(50)) as NOME, 16 as TAMANHO from RDB$DATABASE
              union all select 18, 'DESCRICAO', 60 from RDB$DATABASE) C
  where A.CODIGO = 2 and A.FK_LAYOUTSCUSTOMIZADOS = 16
    and not exists (select 1 from CAMPOSRELATORIO X where X.FK_AREASRELATORIO = A.PK);

/* The label types: an entity with its first address of the kind asked
   (any when 0), a grid item with its product's code and description. */
insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL)
  select 1, 1, 'Entidades',
    'select E.PK, E.CODIGO, E.NOME, EE.ENDERECO, EE.NUMERO, EE.BAIRRO, EE.CIDADE, EE.CEP
     from ENTIDADES E
     left join ENTIDADESENDERECOS EE on EE.PK = (select min(X.PK) from ENTIDADESENDERECOS X
       where X.FK_ENTIDADES = E.PK and (:iFK_TipoEndereco = 0 or X.FK_TIPOENDERECOS = :iFK_TipoEndereco))
     where E.PK = :iPk'
  from RDB$DATABASE where not exists (select 1 from TIPOETIQUETA where PK = 1);

insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL)
  select 2, 2, 'Produtos', 'select G.PK, G.CODIGOPRODUTO, G.DESCRICAO, G.CODIGOBARRA from GRADEPRODUTO G where G.PK = :iPk'
  from RDB$DATABASE where not exists (select 1 from TIPOETIQUETA where PK = 2);

/* One graphic layout (code 1) of each type: a column of 30 x 100 mm labels. */
insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA, COLUNAS,
    LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA, PAPELCARTA,
    ESPACOENTRECARREIRAS, TEMPERATURA)
  select next value for G_CONFIGURACAOETIQUETAS, 1, T.DESCRICAO, T.PK, 2, 30, 100, 1, 66, 6, 'N', 10, 0, 5, 'N', 0, 7
  from (select 1 as PK, cast('Endereçamento 30 x 100 mm' as varchar(40)) as DESCRICAO from RDB$DATABASE
        union all select 2, 'Gôndola 30 x 100 mm' from RDB$DATABASE) T
  where not exists (select 1 from CONFIGURACAOETIQUETAS C where C.FK_TIPOETIQUETA = T.PK);

insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO, INTEIROS,
    DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA, COMPRIMENTO, ROTACAO,
    FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE,
    CORFONTE, ALINHAMENTO)
  select next value for G_CAMPOSETIQUETA, C.PK, F.LINHA, 5, F.CAMPO, 1, 0, 0, 0, 0, 'N', 'N', 'N', 6, 90, 0, 2, 0, 'N',
    0, 0, 'N', 'Arial', 10, 'clBlack', 'E'
  from CONFIGURACAOETIQUETAS C
  join (select 1 as TIPO, 2 as LINHA, cast('NOME' as varchar(50)) as CAMPO from RDB$DATABASE
        union all select 1, 9, 'ENDERECO' from RDB$DATABASE
        union all select 1, 16, 'CIDADE' from RDB$DATABASE
        union all select 1, 23, 'CEP' from RDB$DATABASE
        union all select 2, 2, 'CODIGOPRODUTO' from RDB$DATABASE
        union all select 2, 10, 'DESCRICAO' from RDB$DATABASE) F on F.TIPO = C.FK_TIPOETIQUETA
  where C.CODIGO = 1 and C.FK_TIPOETIQUETA in (1, 2)
    and not exists (select 1 from CAMPOSETIQUETA X where X.FK_CONFIGURACAOETIQUETAS = C.PK);
/* The stock: the purchase entry posts into the warehouse; when the company
   has no stock movement, three of the first screw numbered by the register:
   an entry of 100 at 0,50, a sale of 10 and an entry of 50 at 0,56. */
update OPFISICAESTOQUE set FK_ESTOQUELCTO1 = (select PK from ESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1)
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 1 and FK_ESTOQUELCTO1 is null;

insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, DATALANCAMENTO, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,
    FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO, OBSERVACAO)
  select next value for G_LANCAMENTOESTOQUE, 1, current_date - D.DIAS, O.PK, G.PK, P.FK_UNIDADEESTOQUE,
    D.QUANTIDADE, D.UNITARIO, D.TOTAL, D.DOCUMENTO, 'Demonstração'
  from (select 3 as DIAS, 1 as OPERACAO, cast(100 as numeric(18,6)) as QUANTIDADE,
          cast(0.5 as numeric(18,6)) as UNITARIO, cast(50 as numeric(18,2)) as TOTAL,
          cast('NF 1001' as varchar(15)) as DOCUMENTO from RDB$DATABASE
        union all select 2, 2, 10, 0.5, 5, 'Venda balcão' from RDB$DATABASE
        union all select 1, 1, 50, 0.56, 28, 'NF 1002' from RDB$DATABASE) D
  join OPFISICAESTOQUE O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPFISICAESTOQUE = D.OPERACAO
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0001'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where not exists (select 1 from LANCAMENTOESTOQUE where FK_EMPRESAS = 1)
  order by D.DIAS desc;

/* Lots and serial numbers: a paint under lot control with lots L-001 and
   L-002 and a drill under serial control with serial numbers FI-0001 to
   FI-0003, each entered into the warehouse yesterday with its lot rows (8
   and 4) or its serial rows. */
insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,
    FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, DATACADASTRO, CONTROLAESTOQUE,
    CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE, FATORCUSTOINDIRETOPRODUCAO)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, 1, U.PK, U.PK, U.PK, 1, 'S', current_date,
    'S', D.LOTE, D.SERIE, 100
  from (select cast('01.003.' as varchar(60)) as CODIGO, cast('Tintas e Ferramentas' as varchar(240)) as DESCRICAO,
          'N' as LOTE, 'N' as SERIE from RDB$DATABASE
        union all select '01.003.0001', 'Tinta acrílica branca 18 L', 'S', 'N' from RDB$DATABASE
        union all select '01.003.0002', 'Furadeira de impacto 650 W', 'N', 'S' from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = iif(CODIGOPRODUTO = '01.003.0001', 'S', 'N'),
    CONTROLANUMEROSERIE = iif(CODIGOPRODUTO = '01.003.0002', 'S', 'N')
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO in ('01.003.0001', '01.003.0002');

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, 'S'
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO in ('01.003.0001', '01.003.0002')
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);

/* Their classifications, weights and the taxes of the other products. */
insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO)
  select next value for G_CLASSIFICACAOFISCALIPI, D.CODIGO, D.DESCRICAO
  from (select cast('3209.10.10' as varchar(10)) as CODIGO,
          cast('Tintas à base de polímeros acrílicos ou vinílicos' as varchar(240)) as DESCRICAO from RDB$DATABASE
        union all select '8467.21.00', 'Furadeiras elétricas manuais' from RDB$DATABASE) D
  where not exists (select 1 from CLASSIFICACAOFISCALIPI C where C.CODIGO = D.CODIGO);

update PRODUTOS set FK_ORIGEMMERCADORIA = 1, FK_SITUACAOTRIBUTARIAICMS = 1, ALIQUOTAICMS = 18,
    FK_SITUACAOTRIBUTARIAIPI = 4, ALIQUOTAIPI = 0, FK_ENQUADRAMENTOIPI = 999, FK_TIPOCALCULOPISCOFINS = 1,
    FK_SITUACAOTRIBUTARIAPIS = 1, ALIQUOTAPIS = 0.65, FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTACOFINS = 3,
    CSTIBSCBS = '000', CCLASSTRIB = '000001',
    PESOLIQUIDOKG = iif(CODIGOPRODUTO = '01.003.0001', 23.4, 1.9),
    PESOBRUTOKG = iif(CODIGOPRODUTO = '01.003.0001', 24.5, 2.6),
    FK_CLASSIFICACAOFISCALIPI = (select PK from CLASSIFICACAOFISCALIPI
                                 where CODIGO = iif(PRODUTOS.CODIGOPRODUTO = '01.003.0001', '3209.10.10', '8467.21.00'))
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO in ('01.003.0001', '01.003.0002') and FK_CLASSIFICACAOFISCALIPI is null;

/* Their prices in table 1. */
insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO)
  select next value for G_PRECOVENDA, P.PK, T.PK, D.VALOR, current_date
  from (select cast('01.003.0001' as varchar(60)) as CODIGO, cast(249.90 as numeric(18, 6)) as VALOR from RDB$DATABASE
        union all select '01.003.0002', 489.00 from RDB$DATABASE) D
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
  where not exists (select 1 from PRECOVENDA X where X.FK_PRODUTOS = P.PK and X.FK_TABELAPRECOVENDA = T.PK);

insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, FABRICACAO, VALIDADE)
  select next value for G_LOTEPRODUTO, 1, G.PK, D.NUMERO, current_date - 30, current_date + D.DIAS
  from (select cast('L-001' as varchar(30)) as NUMERO, 180 as DIAS from RDB$DATABASE
        union all select 'L-002', 365 from RDB$DATABASE) D
  join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.003.0001'
  join PRODUTOS P on P.PK = G.FK_PRODUTOS and P.FK_GRUPOEMPRESAS = 1
  where not exists (select 1 from LOTEPRODUTO L where L.FK_GRADEPRODUTO = G.PK);

insert into NUMEROSERIEPRODUTO (FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)
  select 1, G.PK, D.NUMERO, 'Furadeira ' || D.NUMERO, 'S'
  from (select cast('FI-0001' as varchar(50)) as NUMERO from RDB$DATABASE
        union all select 'FI-0002' from RDB$DATABASE
        union all select 'FI-0003' from RDB$DATABASE) D
  join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.003.0002'
  join PRODUTOS P on P.PK = G.FK_PRODUTOS and P.FK_GRUPOEMPRESAS = 1
  where not exists (select 1 from NUMEROSERIEPRODUTO N where N.FK_GRADEPRODUTO = G.PK);

insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, DATALANCAMENTO, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,
    FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO, OBSERVACAO)
  select next value for G_LANCAMENTOESTOQUE, 1, current_date - 1, O.PK, G.PK, P.FK_UNIDADEESTOQUE, D.QUANTIDADE,
    D.UNITARIO, D.TOTAL, 'NF 1003', 'Demonstração'
  from (select cast('01.003.0001' as varchar(60)) as CODIGO, cast(12 as numeric(18,6)) as QUANTIDADE,
          cast(150 as numeric(18,6)) as UNITARIO, cast(1800 as numeric(18,2)) as TOTAL from RDB$DATABASE
        union all select '01.003.0002', 3, 320, 960 from RDB$DATABASE) D
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  join OPFISICAESTOQUE O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPFISICAESTOQUE = 1
  where not exists (select 1 from LANCAMENTOESTOQUE L where L.FK_GRADEPRODUTOS = G.PK)
  order by D.CODIGO;

insert into MOVTOLOTEPRODUTO (FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,
    ORDEMLANCAMENTO)
  select L.PK, T.PK, O.FK_ESTOQUELCTO1, iif(T.NUMERO = 'L-001', 8, 4), 'E', 1
  from LANCAMENTOESTOQUE L
  join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE
  join LOTEPRODUTO T on T.FK_GRADEPRODUTO = L.FK_GRADEPRODUTOS and T.FK_EMPRESAS = 1
  where L.FK_EMPRESAS = 1 and L.DOCUMENTO = 'NF 1003'
    and not exists (select 1 from MOVTOLOTEPRODUTO M where M.FK_LANCAMENTOESTOQUE = L.PK);

insert into MOVTONUMEROSERIEPRODUTO (FK_EMPRESAS, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,
    ENTRADASAIDA)
  select 1, L.FK_GRADEPRODUTOS, L.PK, N.PK, 'E'
  from LANCAMENTOESTOQUE L
  join NUMEROSERIEPRODUTO N on N.FK_GRADEPRODUTO = L.FK_GRADEPRODUTOS
  where L.FK_EMPRESAS = 1 and L.DOCUMENTO = 'NF 1003'
    and not exists (select 1 from MOVTONUMEROSERIEPRODUTO M where M.FK_LANCAMENTOESTOQUE = L.PK);

/* A requisition: an employee of the company asking for 5 of the first
   screw, and the company's default print form of requisitions. */
insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO)
  select next value for G_FUNCIONARIOS, 1, 1, 'José da Silva', current_date - 400 from RDB$DATABASE
  where not exists (select 1 from FUNCIONARIOS where FK_EMPRESAS = 1 and CODIGO = 1);

insert into REQUISICAO (PK, FK_EMPRESAS, FK_FUNCIONARIOS, FK_USUARIOS, CODIGO, DATAEMISSAO, OBSERVACAO)
  select next value for G_REQUISICAO, 1, F.PK, (select min(PK) from USUARIOS), 1, current_date, 'Manutenção da linha 2'
  from FUNCIONARIOS F
  where F.FK_EMPRESAS = 1 and F.CODIGO = 1 and not exists (select 1 from REQUISICAO where FK_EMPRESAS = 1);

insert into ITENSREQUISICAO (FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)
  select R.PK, 3, G.PK, 1, 5
  from REQUISICAO R
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0001'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where R.FK_EMPRESAS = 1 and R.CODIGO = 1 and not exists (select 1 from ITENSREQUISICAO I where I.FK_REQUISICAO = R.PK);

execute procedure P_FORMULARIOREQUISICAOPADRAO(1);

/* A purchase: the entry operation 2 of goods bought from a supplier (no
   title of its own), purchase order 1 of the supplier for 100 and 50 of the
   two screws, and incoming invoice 4521 (series 1) that received 100 of the
   first, the order in situation 6. */
insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO)
  select next value for G_OPNOTAFISCAL, 1, 2, 'Compra para Comercialização', 'E', 1, 1, 'F', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 2);

insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, DATAEMISSAO, FK_SITUACAOPEDIDO)
  select next value for G_PEDIDOCOMPRA, 1, E.PK, 1, current_date - 5, 1
  from ENTIDADES E
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 3 and not exists (select 1 from PEDIDOCOMPRA where FK_EMPRESAS = 1);

insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)
  select next value for G_ITENSPEDIDOCOMPRA, PC.PK, D.ITEM, G.PK, G.DESCRICAO, D.QUANTIDADE
  from PEDIDOCOMPRA PC
  join (select 1 as ITEM, '01.001.0001' as CODIGO, 100 as QUANTIDADE from RDB$DATABASE
        union all select 2, '01.001.0002', 50 from RDB$DATABASE) D on 1 = 1
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where PC.FK_EMPRESAS = 1 and PC.CODIGOPEDIDO = 1
    and not exists (select 1 from ITENSPEDIDOCOMPRA I where I.FK_PEDIDOCOMPRA = PC.PK);

/* A purchase requisition still pending: 200 of the second screw for the
   shop's cost centre, needed within 15 days; its key from the table's
   trigger. */
insert into REQUISICAOCOMPRA (FK_EMPRESAS, FK_USUARIOS, FK_GRADEPRODUTO, FK_CENTROCUSTO, CODIGO, DATA, DATALIMITE,
    QUANTIDADE, DESCRICAOPRODUTO, OBSERVACAO)
  select 1, (select min(PK) from USUARIOS), G.PK, C.PK, 1, current_date, current_date + 15, 200, G.DESCRICAO,
    'Reposição da prateleira'
  from PRODUTOS P
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  left join CENTROCUSTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGOCENTROCUSTO = 1
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0002'
    and not exists (select 1 from REQUISICAOCOMPRA where FK_EMPRESAS = 1);

/* Quotations on day one: choosing a product asks its registered suppliers,
   and the carrier supplies the first screw, at least 100 at 0.42 with 5 %
   IPI. */
insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, LANCAFORNECAUTOMATICOCOTACAO)
  select next value for G_CONFIGURACAOEMPRESA, 1, 'S' from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOCOMPRAS where FK_EMPRESAS = 1);

insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA, ALIQUOTAIPI,
    DIASPARAENTREGA)
  select next value for G_FORNECEDORPRODUTO, P.PK, E.PK, 100, 0.42, 5, 7
  from PRODUTOS P
  join ENTIDADES E on E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 3
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0001'
    and not exists (select 1 from FORNECEDORPRODUTO F where F.FK_PRODUTOS = P.PK);

/* The purchase needs on day one: the first screw keeps at least 500 in
   stock, so the needs screen proposes what to buy of it. */
update PRODUTOS set MINIMOESTOQUE = 500
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '01.001.0001' and MINIMOESTOQUE is null;

/* The purchase orders print on day one: a text layout (code 1) of the
   order's number, date, contact and total with one line per item (number,
   description, quantity, unit price and total); their items' labels on a
   graphic layout (code 1) of the purchase-order label type with the order,
   the product and the label's number and quantity. */
insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, TAMANHOFORMULARIO,
    LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO, NUMERODEVIAS)
  select next value for G_CONFIGURACAOFORMULARIOS, 1, 1, 1, 'Pedido de Compra', 66, 6, 'N', 'N', 'N', 'N', 'S', 1
  from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1 and FK_FINALIDADEFORMULARIO = 1
    and CODIGO = 1);

insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL, QUANTIDADELINHAS)
  select next value for G_LOOPFORMULARIOS, C.PK, A.TIPO, A.INICIAL, A.FINAL, A.FINAL - A.INICIAL + 1
  from CONFIGURACAOFORMULARIOS C
  cross join (select 1 as TIPO, 0 as INICIAL, 0 as FINAL from RDB$DATABASE
              union all select 2, 10, 49 from RDB$DATABASE) A
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 1 and C.CODIGO = 1
    and not exists (select 1 from LOOPFORMULARIOS L where L.FK_CONFIGURACAOFORMULARIOS = C.PK);

insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, TEXTOFIXO, LINHA,
    COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS, SEPARADORMILHAR,
    OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)
  select next value for G_CAMPOSFORMULARIOSELECIONADOS, L.PK, D.PK, F.TEXTO, F.LINHA, F.COLUNA, F.TAMANHO, 'N', 'N',
    'N', 'N', F.RODAPE, F.INTEIROS, F.DECIMAIS, F.MILHAR, 1, 1, 1
  from CONFIGURACAOFORMULARIOS C
  join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK
  join (select 1 as TIPO, cast('P.CODIGOPEDIDO' as varchar(60)) as CAMPO, cast(null as varchar(60)) as TEXTO,
          2 as LINHA, 66 as COLUNA, 0 as TAMANHO, 'N' as RODAPE, 6 as INTEIROS, 0 as DECIMAIS, 'N' as MILHAR
          from RDB$DATABASE
        union all select 1, null, 'PEDIDO DE COMPRA', 2, 45, 0, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.DATAEMISSAO', null, 4, 60, 0, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.CONTATO', null, 6, 5, 40, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.TOTALLIQUIDO', null, 55, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 2, 'I.CODIGOITEM', null, 1, 2, 0, 'N', 3, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.DESCRICAOPRODUTO', null, 1, 8, 36, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.QUANTIDADE', null, 1, 46, 0, 'N', 6, 3, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORUNITARIO', null, 1, 57, 0, 'N', 6, 2, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORTOTAL', null, 1, 67, 0, 'N', 8, 2, 'S' from RDB$DATABASE) F on F.TIPO = L.FK_TIPOLOOP
  left join CAMPOSFORMULARIODISPONIVEIS D on D.NOMEINTERNO = F.CAMPO
    and D.FK_TABELASDISPONIVEIS in (select PK from TABELASDISPONIVEIS where FK_FINALIDADEFORMULARIO = 1)
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 1 and C.CODIGO = 1
    and not exists (select 1 from CAMPOSFORMULARIOSELECIONADOS X join LOOPFORMULARIOS Y on Y.PK = X.FK_LOOPFORMULARIOS
      where Y.FK_CONFIGURACAOFORMULARIOS = C.PK);

insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL)
  select 5, 5, 'Itens de Pedido de Compra',
    'select I.PK, P.CODIGOPEDIDO, I.CODIGOITEM, G.CODIGOPRODUTO, I.DESCRICAOPRODUTO, I.QUANTIDADE,
       0 as NUMERODAETIQUETA, 0 as NUMEROTOTALETIQUETAS, cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA,
       cast(0 as numeric(18,3)) as PESOBRUTOETIQUETA, cast(0 as numeric(18,3)) as PESOLIQUIDOETIQUETA,
       cast(null as varchar(30)) as OBSERVACAOETIQUETA, cast(null as date) as DATAETIQUETA,
       cast(null as varchar(30)) as CODIGOEMBALAGEM
     from ITENSPEDIDOCOMPRA I
     join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
     left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
     where I.PK = :iPk'
  from RDB$DATABASE where not exists (select 1 from TIPOETIQUETA where PK = 5);

insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA, COLUNAS,
    LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA, PAPELCARTA,
    ESPACOENTRECARREIRAS, TEMPERATURA)
  select next value for G_CONFIGURACAOETIQUETAS, 1, 'Recebimento 30 x 100 mm', 5, 2, 30, 100, 1, 66, 6, 'N', 10, 0, 5,
    'N', 0, 7
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOETIQUETAS C where C.FK_TIPOETIQUETA = 5);

insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO, INTEIROS,
    DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA, COMPRIMENTO, ROTACAO,
    FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE,
    CORFONTE, ALINHAMENTO)
  select next value for G_CAMPOSETIQUETA, C.PK, F.LINHA, F.COLUNA, F.CAMPO, 1, F.INTEIROS, F.DECIMAIS, 0, 0, 'N', 'N',
    'N', 6, 90, 0, 2, 0, 'N', 0, 0, 'N', 'Arial', 10, 'clBlack', 'E'
  from CONFIGURACAOETIQUETAS C
  join (select 2 as LINHA, 5 as COLUNA, cast('CODIGOPEDIDO' as varchar(50)) as CAMPO, 6 as INTEIROS, 0 as DECIMAIS
          from RDB$DATABASE
        union all select 2, 40, 'NUMERODAETIQUETA', 3, 0 from RDB$DATABASE
        union all select 9, 5, 'CODIGOPRODUTO', 0, 0 from RDB$DATABASE
        union all select 16, 5, 'DESCRICAOPRODUTO', 0, 0 from RDB$DATABASE
        union all select 23, 5, 'QUANTIDADENAETIQUETA', 6, 3 from RDB$DATABASE) F on 1 = 1
  where C.CODIGO = 1 and C.FK_TIPOETIQUETA = 5
    and not exists (select 1 from CAMPOSETIQUETA X where X.FK_CONFIGURACAOETIQUETAS = C.PK);

/* The production order labels: one order with its product, unit, limit
   date and its first origin's customer, sales order and the customer's code
   of the product, beside the fields each label computes (CODITEM, the
   position of the label's origin row, orders the labels); a layout of the
   order code, label number, product and customer. */
insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL)
  select 3, 3, 'Ordem de Produção',
    'select O.PK, O.CODIGO, O.DATAEMISSAO, O.QUANTIDADE, O.DESCRICAOPRODUTO as DESCRICAOPRODUTOOP, G.CODIGOPRODUTO,
       G.DESCRICAO as DESCRICAOPRODUTO, U.CODIGOUNIDADE, O.DATALIMITEPRODUCAO, E.NOME as NOMECLIENTE,
       PV.NUMEROPEDIDOVENDA, (select first 1 CP.CODIGOPRODUTOCLIENTE from CLIENTEPRODUTO CP
         where CP.FK_ENTIDADES = E.PK and CP.FK_PRODUTOS = G.FK_PRODUTOS order by CP.PK) as CODIGOPRODUTOCLIENTE,
       0 as CODITEM, 0 as NUMERODAETIQUETA, 0 as NUMEROTOTALETIQUETAS, cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA,
       cast(0 as numeric(18,3)) as PESOBRUTOETIQUETA, cast(0 as numeric(18,3)) as PESOLIQUIDOETIQUETA,
       cast(null as varchar(30)) as OBSERVACAOETIQUETA, cast(null as date) as DATAETIQUETA,
       cast(null as varchar(30)) as CODIGOEMBALAGEM
     from ORDEMPRODUCAO O
     left join GRADEPRODUTO G on G.PK = O.FK_GRADEPRODUTO
     left join PRODUTOS P on P.PK = G.FK_PRODUTOS
     left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
     left join ORIGEMPRODUCAO R on R.PK = (select min(X.PK) from ORIGEMPRODUCAO X where X.FK_ORDEMPRODUCAO = O.PK)
     left join ENTREGAPEDIDOVENDA EP on EP.PK = R.FK_ENTREGAPEDIDOVENDA
     left join ITENSPEDIDOVENDA IP on IP.PK = EP.FK_ITENSPEDIDOVENDA
     left join PEDIDOVENDA PV on PV.PK = IP.FK_PEDIDOVENDA
     left join ENTIDADES E on E.PK = coalesce(R.FK_ENTIDADES, PV.FK_ENTIDADES)
     where O.PK = :iPk'
  from RDB$DATABASE where not exists (select 1 from TIPOETIQUETA where PK = 3);

insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA, COLUNAS,
    LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA, PAPELCARTA,
    ESPACOENTRECARREIRAS, TEMPERATURA)
  select next value for G_CONFIGURACAOETIQUETAS, 1, 'Produção 30 x 100 mm', 3, 2, 30, 100, 1, 66, 6, 'N', 10, 0, 5,
    'N', 0, 7
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOETIQUETAS C where C.FK_TIPOETIQUETA = 3);

insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO, INTEIROS,
    DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA, COMPRIMENTO, ROTACAO,
    FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE,
    CORFONTE, ALINHAMENTO)
  select next value for G_CAMPOSETIQUETA, C.PK, F.LINHA, F.COLUNA, F.CAMPO, 1, F.INTEIROS, F.DECIMAIS, 0, 0, 'N', 'N',
    'N', 6, 90, 0, 2, 0, 'N', 0, 0, 'N', 'Arial', 10, 'clBlack', 'E'
  from CONFIGURACAOETIQUETAS C
  join (select 2 as LINHA, 5 as COLUNA, cast('CODIGO' as varchar(50)) as CAMPO, 6 as INTEIROS, 0 as DECIMAIS
          from RDB$DATABASE
        union all select 2, 40, 'NUMERODAETIQUETA', 3, 0 from RDB$DATABASE
        union all select 9, 5, 'CODIGOPRODUTO', 0, 0 from RDB$DATABASE
        union all select 16, 5, 'DESCRICAOPRODUTO', 0, 0 from RDB$DATABASE
        union all select 23, 5, 'NOMECLIENTE', 0, 0 from RDB$DATABASE) F on 1 = 1
  where C.CODIGO = 1 and C.FK_TIPOETIQUETA = 3
    and not exists (select 1 from CAMPOSETIQUETA X where X.FK_CONFIGURACAOETIQUETAS = C.PK);

insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, ESPECIE,
    DATAEMISSAO, DATALANCAMENTO, FK_TIPOFRETE, FK_TIPOCALCULOICMS, FK_FINALIDADEEMISSAONF, FORMAEMISSAONFE, STATUSNOTA,
    FRETESEGURODESPACESSBASEIPI, SUBSTTRIBPORTOTAIS, VALORMERCADORIAS, VALORTOTAL)
  select next value for G_NOTAFISCALENTRADA, 1, PC.FK_ENTIDADES, O.PK, 4521, '1', 'NF', current_date - 2,
    current_date - 1, 1, 2, 1, 1, 'N', 'N', 'N', 45, 45
  from PEDIDOCOMPRA PC
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 2
  where PC.FK_EMPRESAS = 1 and PC.CODIGOPEDIDO = 1 and not exists (select 1 from NOTAFISCALENTRADA where FK_EMPRESAS = 1);

insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,
    QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL, QUANTIDADEESTOQUE)
  select next value for G_ITENSNOTAENTRADA, N.PK, 1, I.FK_GRADEPRODUTOS, G.CODIGOPRODUTO, G.DESCRICAO, 100, 0.45, 0.45,
    45, 100
  from NOTAFISCALENTRADA N
  join PEDIDOCOMPRA PC on PC.FK_EMPRESAS = 1 and PC.CODIGOPEDIDO = 1
  join ITENSPEDIDOCOMPRA I on I.FK_PEDIDOCOMPRA = PC.PK and I.CODIGOITEM = 1
  join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
  where N.FK_EMPRESAS = 1 and N.CODIGONOTA = 4521
    and not exists (select 1 from ITENSNOTAENTRADA X where X.FK_NOTAFISCALENTRADA = N.PK);

insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE, DATAENTREGA)
  select next value for G_ENTREGAPEDCOMPRAREALIZADO, IE.PK, I.PK, IE.QUANTIDADEITEM, N.DATALANCAMENTO
  from ITENSNOTAENTRADA IE
  join NOTAFISCALENTRADA N on N.PK = IE.FK_NOTAFISCALENTRADA and N.FK_EMPRESAS = 1 and N.CODIGONOTA = 4521
  join PEDIDOCOMPRA PC on PC.FK_EMPRESAS = 1 and PC.CODIGOPEDIDO = 1
  join ITENSPEDIDOCOMPRA I on I.FK_PEDIDOCOMPRA = PC.PK and I.CODIGOITEM = 1
  where not exists (select 1 from ENTREGAPEDCOMPRAREALIZADO X where X.FK_ITENSNOTAENTRADA = IE.PK);

insert into NOTASPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_NOTAFISCALENTRADA, CREDITOUTILIZADO)
  select next value for G_NOTASPEDIDOCOMPRA, PC.PK, N.PK, 0
  from NOTAFISCALENTRADA N
  join PEDIDOCOMPRA PC on PC.FK_EMPRESAS = 1 and PC.CODIGOPEDIDO = 1
  where N.FK_EMPRESAS = 1 and N.CODIGONOTA = 4521
    and not exists (select 1 from NOTASPEDIDOCOMPRA X where X.FK_NOTAFISCALENTRADA = N.PK);

update PEDIDOCOMPRA set FK_SITUACAOPEDIDO = 6 where FK_EMPRESAS = 1 and CODIGOPEDIDO = 1 and FK_SITUACAOPEDIDO = 1;

/* The purchase's natures inside (1.102) and outside (2.102) the state, in
   the total, entering the depot by the purchase's stock operation, as
   operation 2's, so that an item typed on an incoming invoice takes one. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO)
  select next value for G_NATUREZAFISCAL, 1, '1.102', 'Compra para comercialização' from RDB$DATABASE
  where not exists (select 1 from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.102');

insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO)
  select next value for G_NATUREZAFISCAL, 1, '2.102', 'Compra para comercialização' from RDB$DATABASE
  where not exists (select 1 from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '2.102');

update NATUREZAFISCAL set FATURAMENTO = 'N', INCORPORANOTOTAL = 'S', GERAFINANCEIRO = 'N', DEVOLUCAO = 'N',
    FK_OPFISICAESTOQUE = (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 1)
  where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA in ('1.102', '2.102') and FK_OPFISICAESTOQUE is null;

update OPNOTAFISCAL set
    FK_NATUREZALOCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.102'),
    FK_NATUREZAINTERESTADUAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '2.102')
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 2 and FK_NATUREZALOCAL is null;

/* Invoice 4521's item with the nature, unit, origin and tax situations an
   item typed on it takes (the product's), so that the file exports and the
   invoice's own screens read a whole item; the invoice posts no stock, as
   it never has. */
update NOTAFISCALENTRADA N set INIBELCTOESTOQUE = 'S'
  where N.FK_EMPRESAS = 1 and N.CODIGONOTA = 4521 and coalesce(N.INIBELCTOESTOQUE, '') <> 'S'
    and exists (select 1 from ITENSNOTAENTRADA I where I.FK_NOTAFISCALENTRADA = N.PK and I.FK_NATUREZAFISCAL is null);

update ITENSNOTAENTRADA I set
    FK_NATUREZAFISCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.102'),
    FK_UNIDADEMEDIDA = (select coalesce(P.FK_UNIDADECOMPRA, P.FK_UNIDADEESTOQUE) from GRADEPRODUTO G
                        join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_ORIGEMMERCADORIA = (select P.FK_ORIGEMMERCADORIA from GRADEPRODUTO G
                           join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAICMS = (select P.FK_SITUACAOTRIBUTARIAICMS from GRADEPRODUTO G
                                 join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAIPI = (select P.FK_SITUACAOTRIBUTARIAIPI from GRADEPRODUTO G
                                join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAPIS = (select P.FK_SITUACAOTRIBUTARIAPIS from GRADEPRODUTO G
                                join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIACOFINS = (select P.FK_SITUACAOTRIBUTARIACOFINS from GRADEPRODUTO G
                                   join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO)
  where I.FK_NATUREZAFISCAL is null
    and I.FK_NOTAFISCALENTRADA in (select PK from NOTAFISCALENTRADA where FK_EMPRESAS = 1 and CODIGONOTA = 4521);

/* Purchase order 1 is received by operation 2: its operation, and its
   items' unit, nature 1.102 and prices (0.45 and 0.30), so that "Gera Nota"
   / "Pedido de Compra" makes an invoice of the 50 of the second screw still
   open. */
update PEDIDOCOMPRA set
    FK_OPNOTAFISCAL = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 2),
    FK_TIPOFRETE = coalesce(FK_TIPOFRETE, 1)
  where FK_EMPRESAS = 1 and CODIGOPEDIDO = 1 and FK_OPNOTAFISCAL is null;

update ITENSPEDIDOCOMPRA I set
    FK_NATUREZAFISCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.102'),
    FK_UNIDADEMEDIDA = (select coalesce(P.FK_UNIDADECOMPRA, P.FK_UNIDADEESTOQUE) from GRADEPRODUTO G
                        join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTOS),
    VALORUNITARIO = iif(I.CODIGOITEM = 1, 0.45, 0.30),
    VALORUNITARIOBRUTO = iif(I.CODIGOITEM = 1, 0.45, 0.30),
    VALORTOTAL = I.QUANTIDADE * iif(I.CODIGOITEM = 1, 0.45, 0.30),
    DESCRICAOPRODUTO = coalesce(I.DESCRICAOPRODUTO, (select G.DESCRICAO from GRADEPRODUTO G
                                                      where G.PK = I.FK_GRADEPRODUTOS))
  where I.FK_NATUREZAFISCAL is null
    and I.FK_PEDIDOCOMPRA in (select PK from PEDIDOCOMPRA where FK_EMPRESAS = 1 and CODIGOPEDIDO = 1);

/* A purchase makes its payable title: operation 2 and its natures generate
   financial entries, the supplier pays by condition 1, and the titles are
   apportioned by financial class, area and cost centre, with the expense
   classes of the purchases to pick. Turned on once, before the expense
   classes exist; later choices of the company stay. */
update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S', UTILIZARATEIOCENTROCUSTO = 'S'
  where FK_EMPRESA = 1
    and not exists (select 1 from CLASSFINANCEIRA where FK_GRUPOEMPRESAS = 1 and CODIGOCLASSIFICACAO = '02.  .   ');

update OPNOTAFISCAL set GERAFINANCEIRO = 'S'
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 2
    and not exists (select 1 from CLASSFINANCEIRA where FK_GRUPOEMPRESAS = 1 and CODIGOCLASSIFICACAO = '02.  .   ');

update NATUREZAFISCAL set GERAFINANCEIRO = 'S'
  where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA in ('1.102', '2.102')
    and not exists (select 1 from CLASSFINANCEIRA where FK_GRUPOEMPRESAS = 1 and CODIGOCLASSIFICACAO = '02.  .   ');

update ENTIDADES set FK_CONDICAOPAGAMENTO = (select PK from CONDICAOPAGAMENTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)
  where FK_GRUPOEMPRESAS = 1 and CODIGO = 3 and FK_CONDICAOPAGAMENTO is null;

insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO,
    CUSTOINDIRETOPRODUCAO)
  select next value for G_CLASSFINANCEIRA, 1, C.CODIGO, C.DESCRICAO, 'D', 'S', 'N'
  from (select cast('02.  .   ' as varchar(9)) as CODIGO, cast('Despesas' as varchar(50)) as DESCRICAO
        from RDB$DATABASE
        union all select '02.01.   ', 'Compras' from RDB$DATABASE
        union all select '02.01.001', 'Compra de mercadorias' from RDB$DATABASE) C
  where not exists (select 1 from CLASSFINANCEIRA X where X.FK_GRUPOEMPRESAS = 1
                    and X.CODIGOCLASSIFICACAO = C.CODIGO);

/* A product export layout ready to use: code, description, unit and price
   separated by ";", the price with two decimals. */
insert into CONFIGEXPORTACAOPRODUTOS (PK, CODIGO, DESCRICAO, NOMEARQUIVO)
  select next value for G_CONFIGEXPORTACAOPRODUTOS, 1, 'Lista de preços', 'ListaPrecos.txt' from RDB$DATABASE
  where not exists (select 1 from CONFIGEXPORTACAOPRODUTOS where CODIGO = 1);

insert into CAMPOSEXPORTACAOPRODUTO (PK, FK_CONFIGEXPORTACAOPRODUTOS, ORDEM, CAMPO, TEXTOFIXO, CALCULADO)
  select next value for G_CAMPOSEXPORTACAOPRODUTO, C.PK, D.ORDEM, D.CAMPO, D.TEXTOFIXO, D.CALCULADO
  from CONFIGEXPORTACAOPRODUTOS C
  cross join (select 1 as ORDEM, cast('CODIGOPRODUTO' as varchar(50)) as CAMPO, cast(null as varchar(500)) as TEXTOFIXO,
                cast(null as varchar(500)) as CALCULADO from RDB$DATABASE
              union all select 2, null, ';', null from RDB$DATABASE
              union all select 3, 'DESCRICAO', null, null from RDB$DATABASE
              union all select 4, null, ';', null from RDB$DATABASE
              union all select 5, 'CODIGOUNIDADE', null, null from RDB$DATABASE
              union all select 6, null, ';', null from RDB$DATABASE
              union all select 7, null, null, 'TRIM(STR(PRECOPRODUTO, 12, 2))' from RDB$DATABASE) D
  where C.CODIGO = 1
    and not exists (select 1 from CAMPOSEXPORTACAOPRODUTO F where F.FK_CONFIGEXPORTACAOPRODUTOS = C.PK);

/* The reasons the production postings give for scrap and stoppages. */
insert into MOTIVOREFUGO (CODIGO, DESCRICAO)
  select M.CODIGO, M.DESCRICAO
  from (select 1 as CODIGO, cast('Peça trincada' as varchar(100)) as DESCRICAO from RDB$DATABASE
        union all select 2, 'Medida fora da tolerância' from RDB$DATABASE
        union all select 3, 'Acabamento com defeito' from RDB$DATABASE) M
  where not exists (select 1 from MOTIVOREFUGO R where R.CODIGO = M.CODIGO);

insert into MOTIVOPARADAPRODUCAO (CODIGO, DESCRICAO)
  select M.CODIGO, M.DESCRICAO
  from (select 1 as CODIGO, cast('Falta de energia' as varchar(100)) as DESCRICAO from RDB$DATABASE
        union all select 2, 'Manutenção da máquina' from RDB$DATABASE
        union all select 3, 'Falta de material' from RDB$DATABASE
        union all select 4, 'Troca de ferramenta' from RDB$DATABASE) M
  where not exists (select 1 from MOTIVOPARADAPRODUCAO P where P.CODIGO = M.CODIGO);
/* The SPED Fiscal file of the shop: profile A, its accountant, and the
   inventory exported once a year, in February's file. */
insert into CONFIGURACAOSPED (PK, FK_EMPRESAS, PERFILSPEDFISCAL, NOMECONTADOR, CPFCONTADOR, CRCCONTADOR,
    CEPCONTADOR, ENDERECOCONTADOR, NUMEROCONTADOR, BAIRROCONTADOR, TELEFONECONTADOR, EMAILCONTADOR,
    CODIGOMUNICIPIOCONTADOR, RC170_IND_APUR)
  select next value for G_CONFIGURACAOEMPRESA, 1, 'A', 'Marta Contabilista', '529.982.247-25', 'SP-123456/O-8',
    '13010-001', 'Rua Barão de Jaguara', '900', 'Centro', '(19) 3231-4000', 'contabil@exemplo.com.br', 3509502, 0
  from RDB$DATABASE where not exists (select 1 from CONFIGURACAOSPED where FK_EMPRESAS = 1);

update CONFIGURACAOESTOQUE set PERIODOAPURACAOINVENTARIO = 'A'
  where FK_EMPRESAS = 1 and PERIODOAPURACAOINVENTARIO is null;

/* Production: the assembly phase the company's one-phase orders take, a
   wrench, a shelf bracket made in house of two screws and two nuts with that
   wrench, and an open order of 100 brackets scheduled at once. */
insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, CUSTOHORA)
  select next value for G_FASESPRODUCAO, 1, 1, 'Montagem', 30 from RDB$DATABASE
  where not exists (select 1 from FASESPRODUCAO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_FASEPRODUCAOUNICA, MATERIAPRIMACLIENTE, USAPROGRAMACAOPORFASE)
  select (select coalesce(max(PK), 0) + 1 from CONFIGURACAOPCP), 1, F.PK, 'N', 'N'
  from FASESPRODUCAO F
  where F.FK_GRUPOEMPRESAS = 1 and F.CODIGO = 1 and not exists (select 1 from CONFIGURACAOPCP where FK_EMPRESAS = 1);

update CONFIGURACAOPCP set FK_FASEPRODUCAOUNICA =
    (select PK from FASESPRODUCAO where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)
  where FK_EMPRESAS = 1 and FK_FASEPRODUCAOUNICA is null;

/* Production's stock operations, on the warehouse: raw material out to
   production (allowed below zero) and back, finished goods and residues in;
   the company's production settings name them, and the bracket's stock is
   controlled, so issued inputs leave the stock and made brackets enter it. */
insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1,
    PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO)
  select next value for G_OPFISICAESTOQUE, 1, D.CODIGO, D.DESCRICAO, E.PK, D.TIPO, D.NEGATIVO
  from (select 3 as CODIGO, cast('Saída para Produção' as varchar(30)) as DESCRICAO, cast('S' as varchar(1)) as TIPO,
          cast('S' as varchar(1)) as NEGATIVO from RDB$DATABASE
        union all select 4, 'Retorno da Produção', 'E', 'N' from RDB$DATABASE
        union all select 5, 'Entrada da Produção', 'E', 'N' from RDB$DATABASE
        union all select 6, 'Entrada de Resíduos', 'E', 'N' from RDB$DATABASE) D
  join ESTOQUE E on E.FK_GRUPOEMPRESAS = 1 and E.CODIGOESTOQUE = 1
  where not exists (select 1 from OPFISICAESTOQUE O where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPFISICAESTOQUE = D.CODIGO);

update CONFIGURACAOPCP set
    FK_OPFISESTSAIDAMP = (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 3),
    FK_OPFISESTENTRADAMP = (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 4),
    FK_OPFISESTENTRADAPRODACABADO =
      (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 5),
    FK_OPFISESTENTRADARESIDUOS =
      (select PK from OPFISICAESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOOPFISICAESTOQUE = 6)
  where FK_EMPRESAS = 1 and FK_OPFISESTSAIDAMP is null;

insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, CODIGOINTERNO, DESCRICAO)
  select next value for G_FERRAMENTAS, 1, 1, 'CB-12', 'Chave de boca 12 mm' from RDB$DATABASE
  where not exists (select 1 from FERRAMENTAS where FK_GRUPOEMPRESAS = 1 and CODIGO = 1);

insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,
    FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, FABRICACAOPROPRIA,
    QTDEPRODUZIDAPOROPERACAO, MINIMOPARAPRODUCAO, DATACADASTRO)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, 1, U.PK, U.PK, U.PK, 1, 'S', D.FABRICA,
    D.POROPERACAO, D.MINIMO, current_date
  from (select cast('02.' as varchar(60)) as CODIGO, cast('Montados' as varchar(240)) as DESCRICAO,
          cast('N' as varchar(1)) as FABRICA, cast(null as numeric(18,6)) as POROPERACAO,
          cast(null as numeric(18,6)) as MINIMO from RDB$DATABASE
        union all select '02.001.', 'Suportes', 'N', null, null from RDB$DATABASE
        union all select '02.001.0001', 'Suporte de prateleira', 'S', 50, 10 from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

update PRODUTOS set CONTROLAESTOQUE = 'S'
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '02.001.0001' and CONTROLAESTOQUE is null;

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, 'S'
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);

insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)
  select next value for G_COMPOSICAOPRODUTO, P.PK, G.PK, C.FK_UNIDADEESTOQUE, 2
  from PRODUTOS P
  join PRODUTOS C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGOPRODUTO in ('01.001.0001', '01.002.0001')
  join GRADEPRODUTO G on G.FK_PRODUTOS = C.PK
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
    and not exists (select 1 from COMPOSICAOPRODUTO X where X.FK_PRODUTOS = P.PK)
  order by C.CODIGOPRODUTO;

insert into FERRAMENTASPRODUTO (PK, FK_PRODUTOS, FK_FERRAMENTAS, OBSERVACAO)
  select next value for G_FERRAMENTASPRODUTO, P.PK, F.PK, 'Aperto final'
  from PRODUTOS P
  join FERRAMENTAS F on F.FK_GRUPOEMPRESAS = 1 and F.CODIGO = 1
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
    and not exists (select 1 from FERRAMENTASPRODUTO X where X.FK_PRODUTOS = P.PK);

insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DATALIMITEPRODUCAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,
    QUANTIDADE, FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE)
  select next value for G_ORDEMPRODUCAO, 1, 1, current_date, current_date + 10, G.PK, G.DESCRICAO, 100, 1, 'S', 'N'
  from GRADEPRODUTO G
  join PRODUTOS P on P.PK = G.FK_PRODUTOS
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
    and not exists (select 1 from ORDEMPRODUCAO where FK_EMPRESAS = 1);

insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO,
    QUANTIDADEOPERACOES, FATORCONVERSAO, FASEEXTERNA)
  select next value for G_FASESORDEMPRODUCAO, O.PK, C.FK_FASEPRODUCAOUNICA, 1, 1, 2, 1, 'N'
  from ORDEMPRODUCAO O
  join CONFIGURACAOPCP C on C.FK_EMPRESAS = O.FK_EMPRESAS
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1
    and not exists (select 1 from FASESORDEMPRODUCAO F where F.FK_ORDEMPRODUCAO = O.PK);

insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, QUANTIDADEPREVISTA)
  select next value for G_PROGRAMACAOPRODUCAO, F.PK, 1, O.DATAEMISSAO, O.QUANTIDADE
  from ORDEMPRODUCAO O
  join FASESORDEMPRODUCAO F on F.FK_ORDEMPRODUCAO = O.PK
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1
    and not exists (select 1 from PROGRAMACAOPRODUCAO P where P.FK_FASESORDEMPRODUCAO = F.PK);

insert into COMPOSICAOORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, CODIGOITEM, QUANTIDADE,
    DESCRICAOPRODUTO)
  select O.PK, C.FK_GRADEPRODUTO, C.FK_UNIDADEMEDIDA,
    (select count(*) from COMPOSICAOPRODUTO X where X.FK_PRODUTOS = C.FK_PRODUTOS and X.PK <= C.PK), C.QUANTIDADE,
    G.DESCRICAO
  from ORDEMPRODUCAO O
  join GRADEPRODUTO OG on OG.PK = O.FK_GRADEPRODUTO
  join COMPOSICAOPRODUTO C on C.FK_PRODUTOS = OG.FK_PRODUTOS
  join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1
    and not exists (select 1 from COMPOSICAOORDEMPRODUCAO X where X.FK_ORDEMPRODUCAO = O.PK);

insert into FERRAMENTASORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_FERRAMENTAS, OBSERVACAO)
  select O.PK, T.FK_FERRAMENTAS, T.OBSERVACAO
  from ORDEMPRODUCAO O
  join GRADEPRODUTO OG on OG.PK = O.FK_GRADEPRODUTO
  join FERRAMENTASPRODUTO T on T.FK_PRODUTOS = OG.FK_PRODUTOS
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1
    and not exists (select 1 from FERRAMENTASORDEMPRODUCAO X where X.FK_ORDEMPRODUCAO = O.PK);

/* The service invoices: the print form and the RPS series 4 (model 999,
   numbered by the server), the service operation 5 of ISS 2 % withheld
   and the federal retentions, the services "03.001.0001" and "03.001.0002",
   and the company's settings naming the series and the operation. */
insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)
  select next value for G_CONFIGURACAOFORMULARIOS, 90, 'RPS', 1, 1 from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1 and CODIGO = 90);

insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, SERIERPS, ESPECIE,
    FK_MODELODOCUMENTOFISCAL, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ULTIMONUMERO, ULTIMONUMERORPS, ATIVO)
  select next value for G_SERIENOTA, 1, 4, 'RPS Série 1', '1', '1', 'RPS', M.PK, C.PK, 'S', 0, 0, 'S'
  from MODELODOCUMENTOFISCAL M
  join CONFIGURACAOFORMULARIOS C on C.FK_EMPRESAS = 1 and C.CODIGO = 90
  where M.CODIGO = '999' and not exists (select 1 from SERIENOTA X where X.FK_EMPRESAS = 1 and X.CODSERIENOTA = 4);

insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO, PERCENTUALISS,
    RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL, FK_SITUACAOTRIBUTARIAISS)
  select next value for G_OPNOTAFISCAL, 1, 5, 'Prestação de Serviços', 'S', 2, 1, 'C', 'N', 'N', 2, 'S', 11, 1.5,
    0.65, 3, 1, 1 from RDB$DATABASE
  where not exists (select 1 from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5);

/* A demonstration made before the service operation had its ISS situation: taxed. */
update OPNOTAFISCAL set FK_SITUACAOTRIBUTARIAISS = 1
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5 and FK_SITUACAOTRIBUTARIAISS is null;

/* The services bill and raise receivables: the natures of a service taxed
   by the ISS in the state (5.933) and outside it (6.933), no ICMS, IPI or
   stock movement; the service operation 5 names them and raises titles;
   the terms 30/60/90 days in three equal installments. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,
    GERAFINANCEIRO, CALCULAICMS, CALCULAICMSST, CALCULAIPI, CALCULAPIS, CALCULACOFINS, DEVOLUCAO)
  select next value for G_NATUREZAFISCAL, 1, D.CODIGO, 'Prestação de serviço tributado pelo ISS', 'S', 'S', 'S',
    'N', 'N', 'N', 'S', 'S', 'N'
  from (select cast('5.933' as varchar(8)) as CODIGO from RDB$DATABASE
        union all select '6.933' from RDB$DATABASE) D
  where not exists (select 1 from NATUREZAFISCAL N where N.FK_GRUPOEMPRESAS = 1 and N.CODIGONATUREZA = D.CODIGO);

update OPNOTAFISCAL set GERAFINANCEIRO = 'S',
    FK_NATUREZALOCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '5.933'),
    FK_NATUREZAINTERESTADUAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '6.933')
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5 and FK_NATUREZALOCAL is null;

insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSPAGAR, UTILIZATITULOSRECEBER,
    NUMEROPARCELAS, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, ICMSST1APARCELA, IPI1APARCELA)
  select next value for G_CONDICAOPAGAMENTO, 1, 2, '30/60/90 dias', 'S', 'S', 3,
    '30-33,333333;60-33,333333;90-33,333334;', 6, 'N', 'N'
  from RDB$DATABASE
  where not exists (select 1 from CONDICAOPAGAMENTO where FK_GRUPOEMPRESAS = 1 and CODIGO = 2);

/* The service titles' history: the revenue class of services, the whole
   title to area 1 and cost centre 1 by their apportionments, named by the
   service operation. */
insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO,
    CUSTOINDIRETOPRODUCAO)
  select next value for G_CLASSFINANCEIRA, 1, C.CODIGO, C.DESCRICAO, 'R', 'S', 'N'
  from (select cast('01.02.   ' as varchar(9)) as CODIGO, cast('Serviços' as varchar(50)) as DESCRICAO
        from RDB$DATABASE
        union all select '01.02.001', 'Prestação de serviços' from RDB$DATABASE) C
  where not exists (select 1 from CLASSFINANCEIRA X where X.FK_GRUPOEMPRESAS = 1
                    and X.CODIGOCLASSIFICACAO = C.CODIGO);

insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER, UTILIZACONTASPAGAR,
    FK_CLASSFINANCEIRA, FK_RATEIOAREASEMPRESA, FK_RATEIOCENTROCUSTO)
  select next value for G_HISTORICO, 1, 3, 'Recebimento de serviço', 'S', 'N', C.PK, A.PK, R.PK
  from CLASSFINANCEIRA C
  join RATEIOAREASEMPRESA A on A.FK_GRUPOEMPRESAS = 1 and A.CODIGO = 1
  join RATEIOCENTROCUSTO R on R.FK_GRUPOEMPRESAS = 1 and R.CODIGO = 1
  where C.FK_GRUPOEMPRESAS = 1 and C.CODIGOCLASSIFICACAO = '01.02.001'
    and not exists (select 1 from HISTORICO where FK_GRUPOEMPRESAS = 1 and CODIGOHISTORICO = 3);

update OPNOTAFISCAL set FK_HISTORICO = (select PK from HISTORICO where FK_GRUPOEMPRESAS = 1 and CODIGOHISTORICO = 3)
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5 and FK_HISTORICO is null;

insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,
    FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, DATACADASTRO)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, 10, U.PK, U.PK, U.PK, 1, 'S', current_date
  from (select cast('03.' as varchar(60)) as CODIGO, cast('Serviços' as varchar(240)) as DESCRICAO from RDB$DATABASE
        union all select '03.001.', 'Manutenção' from RDB$DATABASE
        union all select '03.001.0001', 'Manutenção preventiva' from RDB$DATABASE
        union all select '03.001.0002', 'Instalação de equipamento' from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, 'S'
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO starting with '03.' and P.CODIGOPRODUTO not like '%.'
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);

/* The services' taxes in the company's cumulative regime (normal regime,
   not Simples): national, PIS 0.65 % and COFINS 3 % on the value, situation
   01 (taxed at the basic rate); also for a demonstration made before. */
update PRODUTOS set FK_ORIGEMMERCADORIA = 1, FK_TIPOCALCULOPISCOFINS = 1, FK_SITUACAOTRIBUTARIAPIS = 1,
    ALIQUOTAPIS = 0.65, FK_SITUACAOTRIBUTARIACOFINS = 1, ALIQUOTACOFINS = 3
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO starting with '03.' and CODIGOPRODUTO not like '%.'
    and FK_SITUACAOTRIBUTARIAPIS is null and FK_SITUACAOTRIBUTARIACOFINS is null;

/* The RPS batch files and the municipality's return files carry the
   company's municipal registration (CCM); the RPS series starts at 1. */
update EMPRESAS set CCM = '1.234.567-8' where PK = 1 and CCM is null;

update SERIENOTA set ULTIMONUMERORPS = 1
  where FK_EMPRESAS = 1 and CODSERIENOTA = 4 and coalesce(ULTIMONUMERORPS, 0) = 0;

update CONFIGURACAOLOJA set
    FK_SERIENOTASERVICO = (select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 4),
    FK_OPNOTAFISCALSERVICO = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5)
  where FK_EMPRESAS = 1 and FK_SERIENOTASERVICO is null and FK_OPNOTAFISCALSERVICO is null;

/* Rentals: the goods go out on operation 6 (natures 5.908 in the state,
   6.908 outside it) and come back on operation 7 (1.909 / 2.909), an entry
   issued on an own invoice; neither bills, raises titles nor calculates
   taxes; the goods leave and re-enter the depot. The rental periods bill
   on the service operation 5 and the RPS series 4. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,
    GERAFINANCEIRO, CALCULAICMS, CALCULAICMSST, CALCULAIPI, CALCULAPIS, CALCULACOFINS, DEVOLUCAO, FK_OPFISICAESTOQUE)
  select next value for G_NATUREZAFISCAL, 1, D.CODIGO, D.DESCRICAO, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', F.PK
  from (select cast('5.908' as varchar(8)) as CODIGO, cast('Remessa de bem locado' as varchar(40)) as DESCRICAO,
          2 as OPFISICA from RDB$DATABASE
        union all select '6.908', 'Remessa de bem locado', 2 from RDB$DATABASE
        union all select '1.909', 'Retorno de bem locado', 1 from RDB$DATABASE
        union all select '2.909', 'Retorno de bem locado', 1 from RDB$DATABASE) D
  join OPFISICAESTOQUE F on F.FK_GRUPOEMPRESAS = 1 and F.CODIGOOPFISICAESTOQUE = D.OPFISICA
  where not exists (select 1 from NATUREZAFISCAL N where N.FK_GRUPOEMPRESAS = 1 and N.CODIGONATUREZA = D.CODIGO);

insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO,
    CALCULAICMS, CALCULAICMSSUBSTTRIB, CALCULAIPI, CALCULAPIS, CALCULACOFINS, CALCULAII, OPERACAOVENDA,
    FK_NATUREZALOCAL, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,
    FK_NATUREZAINTERESTADUALSTRIB)
  select next value for G_OPNOTAFISCAL, 1, D.CODIGO, D.DESCRICAO, D.TIPO, 1, 1, 'C', D.PROPRIA, 'N', 'N', 'N', 'N',
    'N', 'N', 'N', 'N', 'N', L.PK, L.PK, L.PK, I.PK, I.PK
  from (select 6 as CODIGO, cast('Remessa de Locação' as varchar(30)) as DESCRICAO, cast('S' as char(1)) as TIPO,
          cast('N' as char(1)) as PROPRIA, cast('5.908' as varchar(8)) as DENTRO, cast('6.908' as varchar(8)) as FORA
        from RDB$DATABASE
        union all select 7, 'Retorno de Locação', 'E', 'S', '1.909', '2.909' from RDB$DATABASE) D
  join NATUREZAFISCAL L on L.FK_GRUPOEMPRESAS = 1 and L.CODIGONATUREZA = D.DENTRO
  join NATUREZAFISCAL I on I.FK_GRUPOEMPRESAS = 1 and I.CODIGONATUREZA = D.FORA
  where not exists (select 1 from OPNOTAFISCAL O where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = D.CODIGO);

update CONFIGURACAOLOJA set
    FK_OPNOTAFISCALREMESSALOCACAO = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 6),
    FK_OPNOTAFISCALRETORNOLOCACAO = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 7),
    FK_OPNOTAFISCALLOCACAO = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5),
    FK_SERIENOTALOCACAO = (select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 4)
  where FK_EMPRESAS = 1 and FK_OPNOTAFISCALREMESSALOCACAO is null and FK_OPNOTAFISCALRETORNOLOCACAO is null
    and FK_OPNOTAFISCALLOCACAO is null and FK_SERIENOTALOCACAO is null;

/* Sales coming back: operation 8, an entry issued on an own invoice whose
   purpose is a return, by the customer, with the natures of a sale's return
   in the state (1.202) and outside it (2.202); the goods re-enter the depot,
   the sale's ICMS, PIS and COFINS come back, no title is raised. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,
    GERAFINANCEIRO, CALCULAICMS, CALCULAICMSST, CALCULAIPI, CALCULAPIS, CALCULACOFINS, DEVOLUCAO, FK_OPFISICAESTOQUE)
  select next value for G_NATUREZAFISCAL, 1, D.CODIGO, 'Devolução de venda de mercadoria', 'N', 'S', 'N',
    'S', 'N', 'N', 'S', 'S', 'S', F.PK
  from (select cast('1.202' as varchar(8)) as CODIGO from RDB$DATABASE
        union all select '2.202' from RDB$DATABASE) D
  join OPFISICAESTOQUE F on F.FK_GRUPOEMPRESAS = 1 and F.CODIGOOPFISICAESTOQUE = 1
  where not exists (select 1 from NATUREZAFISCAL N where N.FK_GRUPOEMPRESAS = 1 and N.CODIGONATUREZA = D.CODIGO);

insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO,
    OPERACAOBENEFICIAMENTO, CALCULAICMS, CALCULAICMSSUBSTTRIB, CALCULAIPI, CALCULAPIS, CALCULACOFINS, CALCULAII,
    OPERACAOVENDA, FK_NATUREZALOCAL, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,
    FK_NATUREZAINTERESTADUALSTRIB)
  select next value for G_OPNOTAFISCAL, 1, 8, 'Devolução de Venda', 'E', 1, 4, 'C', 'S', 'N', 'N', 'N', 'S', 'N', 'N',
    'S', 'S', 'N', 'N', L.PK, L.PK, L.PK, I.PK, I.PK
  from NATUREZAFISCAL L
  join NATUREZAFISCAL I on I.FK_GRUPOEMPRESAS = 1 and I.CODIGONATUREZA = '2.202'
  where L.FK_GRUPOEMPRESAS = 1 and L.CODIGONATUREZA = '1.202'
    and not exists (select 1 from OPNOTAFISCAL O where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 8);

/* The import content sheet (FCI) of the manufactured shelf bracket on day
   one: its NCM and the values of the month's calculation, not sent yet (no
   FCI code): imported share 0.76 (its two imported screws at 0.38), average
   interstate sale price 12.50, import content 0.76 / 12.50 x 100 = 6.08 %. */
insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO)
  select next value for G_CLASSIFICACAOFISCALIPI, '7326.90.90', 'Outras obras de ferro ou aço' from RDB$DATABASE
  where not exists (select 1 from CLASSIFICACAOFISCALIPI where CODIGO = '7326.90.90');

update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = (select PK from CLASSIFICACAOFISCALIPI where CODIGO = '7326.90.90')
  where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '02.001.0001' and FK_CLASSIFICACAOFISCALIPI is null;

insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA, PRECOMEDIOVENDASINTERESTADUAL,
    CONTEUDOIMPORTACAO)
  select next value for G_PRODUTOSFCI, 1, P.PK, current_date - extract(day from current_date) + 1, 0.76, 12.50, 6.08
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
    and not exists (select 1 from PRODUTOSFCI F where F.FK_PRODUTOS = P.PK);
/* Technical assistance: entry operation 9 of goods a customer brings in for
   repair (no stock, no title), and incoming invoice 4530 (series 1) of
   customer 1 with one shelf bracket, offered to a maintenance quotation. */
insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO, ENTRADAASSISTTECNICA)
  select next value for G_OPNOTAFISCAL, 1, 9, 'Entrada Assistência Técnica', 'E', 1, 1, 'C', 'N', 'N', 'S'
  from RDB$DATABASE
  where not exists (select 1 from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 9);

insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, ESPECIE,
    DATAEMISSAO, DATALANCAMENTO, FK_TIPOFRETE, FK_TIPOCALCULOICMS, FK_FINALIDADEEMISSAONF, FORMAEMISSAONFE, STATUSNOTA,
    FRETESEGURODESPACESSBASEIPI, SUBSTTRIBPORTOTAIS, VALORMERCADORIAS, VALORTOTAL, INIBELCTOESTOQUE)
  select next value for G_NOTAFISCALENTRADA, 1, E.PK, O.PK, 4530, '1', 'NF', current_date - 1, current_date - 1, 1, 2,
    1, 1, 'N', 'N', 'N', 12.50, 12.50, 'S'
  from ENTIDADES E
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 9
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1
    and not exists (select 1 from NOTAFISCALENTRADA where FK_EMPRESAS = 1 and CODIGONOTA = 4530);

insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,
    QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL, QUANTIDADEESTOQUE)
  select next value for G_ITENSNOTAENTRADA, N.PK, 1, G.PK, G.CODIGOPRODUTO, G.DESCRICAO, 1, 12.50, 12.50, 12.50, 0
  from NOTAFISCALENTRADA N
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '02.001.0001'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where N.FK_EMPRESAS = 1 and N.CODIGONOTA = 4530
    and not exists (select 1 from ITENSNOTAENTRADA X where X.FK_NOTAFISCALENTRADA = N.PK);

/* Its nature 1.915 (goods received for repair), outside the total and the
   title, and its item with the nature, unit, origin and tax situations of
   the product, as invoice 4521's. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,
    GERAFINANCEIRO, DEVOLUCAO)
  select next value for G_NATUREZAFISCAL, 1, '1.915', 'Entrada para conserto', 'N', 'N', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.915');

update OPNOTAFISCAL set
    FK_NATUREZALOCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.915')
  where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 9 and FK_NATUREZALOCAL is null;

update ITENSNOTAENTRADA I set
    FK_NATUREZAFISCAL = (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.915'),
    FK_UNIDADEMEDIDA = (select coalesce(P.FK_UNIDADECOMPRA, P.FK_UNIDADEESTOQUE) from GRADEPRODUTO G
                        join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_ORIGEMMERCADORIA = (select P.FK_ORIGEMMERCADORIA from GRADEPRODUTO G
                           join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAICMS = (select P.FK_SITUACAOTRIBUTARIAICMS from GRADEPRODUTO G
                                 join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAIPI = (select P.FK_SITUACAOTRIBUTARIAIPI from GRADEPRODUTO G
                                join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIAPIS = (select P.FK_SITUACAOTRIBUTARIAPIS from GRADEPRODUTO G
                                join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO),
    FK_SITUACAOTRIBUTARIACOFINS = (select P.FK_SITUACAOTRIBUTARIACOFINS from GRADEPRODUTO G
                                   join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = I.FK_GRADEPRODUTO)
  where I.FK_NATUREZAFISCAL is null
    and I.FK_NOTAFISCALENTRADA in (select PK from NOTAFISCALENTRADA where FK_EMPRESAS = 1 and CODIGONOTA = 4530);

/* The repaired goods go back to the customer on operation 10 (natures 5.916
   in the state, 6.916 outside it), in the total but billing, raising titles
   and calculating taxes on nothing; the maintenance invoicing screens send
   the product back on it. */
insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,
    GERAFINANCEIRO, CALCULAICMS, CALCULAICMSST, CALCULAIPI, CALCULAPIS, CALCULACOFINS, DEVOLUCAO)
  select next value for G_NATUREZAFISCAL, 1, D.CODIGO, 'Retorno de conserto', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N',
    'N'
  from (select cast('5.916' as varchar(8)) as CODIGO from RDB$DATABASE
        union all select '6.916' from RDB$DATABASE) D
  where not exists (select 1 from NATUREZAFISCAL N where N.FK_GRUPOEMPRESAS = 1 and N.CODIGONATUREZA = D.CODIGO);

insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,
    FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO, CALCULAICMS,
    CALCULAICMSSUBSTTRIB, CALCULAIPI, CALCULAPIS, CALCULACOFINS, CALCULAII, OPERACAOVENDA, FK_NATUREZALOCAL,
    FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB)
  select next value for G_OPNOTAFISCAL, 1, 10, 'Retorno de Conserto', 'S', 1, 1, 'C', 'N', 'N', 'N', 'N', 'N', 'N',
    'N', 'N', 'N', L.PK, L.PK, L.PK, I.PK, I.PK
  from NATUREZAFISCAL L
  join NATUREZAFISCAL I on I.FK_GRUPOEMPRESAS = 1 and I.CODIGONATUREZA = '6.916'
  where L.FK_GRUPOEMPRESAS = 1 and L.CODIGONATUREZA = '5.916'
    and not exists (select 1 from OPNOTAFISCAL O where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 10);

update CONFIGURACAOLOJA set
    FK_OPNOTAFISCALREMESSA = (select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 10)
  where FK_EMPRESAS = 1 and FK_OPNOTAFISCALREMESSA is null;

/* An open quotation for the cash register's order generation: quotation 1
   of the first customer by seller 1 on table 1 and the sale's operation, 100
   screws 1/4 at 0.85 and 200 nuts at 0.35 (155.00), condition 30/60 days in
   two boleto installments of 77.50. */
insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, FK_TABELAPRECO, FK_OPNOTAFISCAL,
    FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, FK_SITUACAOORCAMENTO, FK_USUARIOS, CODIGO, DATAEMISSAO,
    DATAVALIDADE, NUMEROPARCELAS, QUANTIDADEDIASENTREGA, VALORBRUTO, PERCDESCONTO, VALORDESCONTO, TOTALPAGAR, REFERENCIA)
  select next value for G_ORCAMENTOS, 1, E.PK, V.PK, T.PK, O.PK, C.PK, 6, 2, (select min(PK) from USUARIOS), 1,
    current_date, current_date + 15, 2, 5, 155, 0, 0, 155, 'Obra do Centro'
  from ENTIDADES E
  join VENDEDOR V on V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 1
  join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 1
  join CONDICAOPAGAMENTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGO = 1
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1 and not exists (select 1 from ORCAMENTO where FK_EMPRESAS = 1);

insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,
    QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, PERCDESCONTOITEM, VALORTOTALITEM)
  select next value for G_ITENSORCAMENTOS, O.PK, D.ITEM, G.PK, P.FK_UNIDADESAIDA, G.DESCRICAO, D.QUANTIDADE, D.PRECO,
    D.PRECO, 0, D.QUANTIDADE * D.PRECO
  from ORCAMENTO O
  join (select 1 as ITEM, cast('01.001.0001' as varchar(60)) as CODIGO, 100 as QUANTIDADE,
          cast(0.85 as numeric(18, 6)) as PRECO from RDB$DATABASE
        union all select 2, '01.002.0001', 200, 0.35 from RDB$DATABASE) D on 1 = 1
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1 and not exists (select 1 from ITENSORCAMENTO I where I.FK_ORCAMENTO = O.PK);

insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, NUMEROPARCELA, QTDEDIAS, VALOR)
  select O.PK, 6, D.NUMERO, D.DIAS, 77.5
  from ORCAMENTO O
  join (select 1 as NUMERO, 30 as DIAS from RDB$DATABASE union all select 2, 60 from RDB$DATABASE) D on 1 = 1
  where O.FK_EMPRESAS = 1 and O.CODIGO = 1
    and not exists (select 1 from DEFINICAOPAGTOORCAMENTO X where X.FK_ORCAMENTO = O.PK);

/* An open sales order of seller 1 for the order export: the first order
   of the company (numbered by the order numbering) to the first customer on
   table 1 and the sale's operation, 40 screws 1/4 at 0.85 (34.00) and 60
   nuts at 0.35 (21.00), 55.00, each item to deliver whole in five days. */
insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_ENTIDADES, FK_TABELAPRECO, FK_OPNOTAFISCAL,
    FK_CONDICAOPAGAMENTO, FK_SITUACAOPEDIDO, FK_USUARIOS, FK_TIPOFRETE, DATAEMISSAO, DATAENTREGA, DESCONTOPERCENTUAL,
    TOTALBRUTO, TOTALLIQUIDO, REFERENCIA)
  select next value for G_PEDIDOVENDA, 1, 1, E.PK, T.PK, O.PK, C.PK, 1, (select min(PK) from USUARIOS), 2,
    current_date, current_date + 5, 0, 55, 55, 'Reforma da loja'
  from ENTIDADES E
  join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 1
  join CONDICAOPAGAMENTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGO = 1
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1 and not exists (select 1 from PEDIDOVENDA where FK_EMPRESAS = 1);

insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,
    QUANTIDADE, QUANTIDADEPEDIDO, VALORUNITARIO, VALORUNITARIOBRUTO, DESCONTOPERCENTUAL, VALORTOTAL)
  select next value for G_ITENSPEDIDOVENDA, PV.PK, D.ITEM, G.PK, P.FK_UNIDADESAIDA, G.DESCRICAO, D.QUANTIDADE,
    D.QUANTIDADE, D.PRECO, D.PRECO, 0, D.QUANTIDADE * D.PRECO
  from PEDIDOVENDA PV
  join (select 1 as ITEM, cast('01.001.0001' as varchar(60)) as CODIGO, 40 as QUANTIDADE,
          cast(0.85 as numeric(18, 6)) as PRECO from RDB$DATABASE
        union all select 2, '01.002.0001', 60, 0.35 from RDB$DATABASE) D on 1 = 1
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Reforma da loja'
    and not exists (select 1 from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = PV.PK);

/* Its items take the nature a typed item takes (the product's under the
   operation), so that an invoice of them moves the order out of the open
   situation. */
update ITENSPEDIDOVENDA I set FK_NATUREZAFISCAL =
    (select first 1 N.IFK_NATUREZAFISCAL from PEDIDOVENDA PV
     cross join P_NATUREZAFISCALPRODUTO(PV.FK_EMPRESAS, PV.FK_ENTIDADES, I.FK_GRADEPRODUTOS, PV.FK_OPNOTAFISCAL,
                                        coalesce(I.FK_SITUACAOTRIBUTARIAICMS, 0)) N
     where PV.PK = I.FK_PEDIDOVENDA)
  where I.FK_NATUREZAFISCAL is null
    and I.FK_PEDIDOVENDA in (select PK from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Reforma da loja');

insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, ENTREGACONFIRMADA,
    QUANTIDADEPREVISTA, SALDOAENTREGAR)
  select I.PK, 1, PV.DATAENTREGA, 'N', I.QUANTIDADE, I.QUANTIDADE
  from PEDIDOVENDA PV
  join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Reforma da loja'
    and not exists (select 1 from ENTREGAPEDIDOVENDA X where X.FK_ITENSPEDIDOVENDA = I.PK);

insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, CODIGO, NOME)
  select next value for G_VENDEDORPEDIDOVENDA, PV.PK, V.PK, V.CODIGO, V.NOME
  from PEDIDOVENDA PV
  join VENDEDOR V on V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 1
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Reforma da loja'
    and not exists (select 1 from VENDEDORPEDIDOVENDA X where X.FK_PEDIDOVENDA = PV.PK);

/* The rentals billed by the service invoice: the service "Locação de
   equipamentos" (03.002.0001, taxed as the other services) as the store's
   rental service, and customer 1's rental 1 of two impact drills at 45.00 a
   month for the month the demonstration is made, its one period charged at
   the terms 30/60/90 days by boleto, open to billing on day one. */
insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,
    FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, DATACADASTRO,
    FK_ORIGEMMERCADORIA, FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, ALIQUOTAPIS, FK_SITUACAOTRIBUTARIACOFINS,
    ALIQUOTACOFINS)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, 10, U.PK, U.PK, U.PK, 1, 'S', current_date,
    1, 1, 1, 0.65, 1, 3
  from (select cast('03.002.' as varchar(60)) as CODIGO, cast('Locação' as varchar(240)) as DESCRICAO
        from RDB$DATABASE
        union all select '03.002.0001', 'Locação de equipamentos' from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, 'S'
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '03.002.0001'
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);

update CONFIGURACAOLOJA set FK_GRADEPRODUTOLOCACAO = (select G.PK from GRADEPRODUTO G
    join PRODUTOS P on P.PK = G.FK_PRODUTOS where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '03.002.0001')
  where FK_EMPRESAS = 1 and FK_GRADEPRODUTOLOCACAO is null;

insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSRENOVACAO, CODIGO, CONTATO, DATAINICIO, DATATERMINO)
  select next value for G_LOCACAO, 1, E.PK, 1, 1, 'Obra Centro', current_date - extract(day from current_date) + 1,
    dateadd(1 month to current_date - extract(day from current_date) + 1) - 1
  from ENTIDADES E
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1
    and not exists (select 1 from LOCACAO L where L.FK_EMPRESAS = 1 and L.CODIGO = 1);

insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO, VLRUNITREMESSARETORNO)
  select next value for G_ITENSLOCACAO, L.PK, G.PK, G.DESCRICAO, 2, 45, 350
  from LOCACAO L
  join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.003.0002'
  join PRODUTOS P on P.PK = G.FK_PRODUTOS and P.FK_GRUPOEMPRESAS = 1
  where L.FK_EMPRESAS = 1 and L.CODIGO = 1
    and not exists (select 1 from ITENSLOCACAO I where I.FK_LOCACAO = L.PK);

insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, FK_CONDICAOPAGAMENTO,
    FK_TIPOPAGAMENTORECEBIMENTO)
  select next value for G_PERIODOCOBRANCA, L.PK, L.DATAINICIO, L.DATATERMINO, 'N', C.PK, 6
  from LOCACAO L
  join CONDICAOPAGAMENTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGO = 2
  where L.FK_EMPRESAS = 1 and L.CODIGO = 1
    and not exists (select 1 from PERIODOCOBRANCA P where P.FK_LOCACAO = L.PK);

/* The contracts: the company's contract settings (due day 10, billed by
   pre-invoice, for the current month), and customer 1's contract 1 from the
   first day of the month the demonstration is made, monthly, readjusted
   yearly, of the preventive maintenance at 350.00 (readjusted) and two rented
   equipments at 45.00 each (not readjusted), billable on day one: its first
   billing falls due on the 10th of this month. */
insert into CONFIGURACAOCONTRATOS (PK, FK_EMPRESAS, DIAVENCIMENTO, FORMACOBRANCA, MESREFERENCIACOBRANCA)
  select coalesce(max(PK), 0) + 1, 1, 10, 'P', 'C' from CONFIGURACAOCONTRATOS
  having not exists (select 1 from CONFIGURACAOCONTRATOS where FK_EMPRESAS = 1);

insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, FK_TIPOPAGAMENTORECEBIMENTO, FK_USUARIOS, CODIGO, DESCRICAO,
    DATAINICIO, DIAVENCIMENTO, QTDEMESESCOBRANCA, QTDEMESESREAJUSTE, MESREFERENCIACOBRANCA, FORMACOBRANCA)
  select next value for G_CONTRATOS, 1, E.PK, 6, U.PK, 1, 'Manutenção e locação mensal',
    current_date - extract(day from current_date) + 1, 10, 1, 12, 'C', 'P'
  from ENTIDADES E
  join USUARIOS U on U.NOME = 'ADMINISTRADOR'
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1
    and not exists (select 1 from CONTRATOS C where C.FK_EMPRESAS = 1 and C.CODIGO = 1);

insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)
  select next value for G_ITENSCONTRATO, C.PK, G.PK, G.DESCRICAO, D.QUANTIDADE, D.REAJUSTA
  from (select cast('03.001.0001' as varchar(60)) as CODIGO, cast(1 as numeric(18,6)) as QUANTIDADE,
          cast('S' as varchar(1)) as REAJUSTA from RDB$DATABASE
        union all select '03.002.0001', 2, 'N' from RDB$DATABASE) D
  join GRADEPRODUTO G on G.CODIGOPRODUTO = D.CODIGO
  join PRODUTOS P on P.PK = G.FK_PRODUTOS and P.FK_GRUPOEMPRESAS = 1
  join CONTRATOS C on C.FK_EMPRESAS = 1 and C.CODIGO = 1
  where not exists (select 1 from ITENSCONTRATO I where I.FK_CONTRATOS = C.PK and I.FK_GRADEPRODUTO = G.PK);

insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA, VALOR, DATAALTERACAO,
    HORAALTERACAO)
  select I.PK, 1, C.FK_USUARIOS, C.DATAINICIO, case G.CODIGOPRODUTO when '03.001.0001' then 350 else 45 end,
    current_date, current_time
  from ITENSCONTRATO I
  join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
  join CONTRATOS C on C.PK = I.FK_CONTRATOS and C.FK_EMPRESAS = 1 and C.CODIGO = 1
  where not exists (select 1 from HISTORICOITEMCONTRATO H where H.FK_ITENSCONTRATO = I.PK);

/* Delivery schedules on day one: three packing types and the company's box
   truck (keyed, as the vehicles are, by the packing types' generator); the
   open order "Reforma da loja" has its two deliveries still to schedule. */
insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO)
  select next value for G_TIPOEMBALAGEM, D.CODIGO, D.DESCRICAO
  from (select 1 as CODIGO, cast('Caixa de papelão' as varchar(30)) as DESCRICAO from RDB$DATABASE
        union all select 2, 'Palete' from RDB$DATABASE
        union all select 3, 'Saco' from RDB$DATABASE) D
  where not exists (select 1 from TIPOEMBALAGEM T where T.CODIGO = D.CODIGO);

insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCARROCERIA, FK_TIPOVEICULO, CAPACIDADEKG, CAPACIDADEM3,
    CODIGOINTERNO, DESCRICAO, PLACA, RENAVAN, TARA, UF)
  select next value for G_TIPOEMBALAGEM, 1, 1, 2, 2, 6000, 30, '01', 'Caminhão baú', 'BRA2E19', '00123456789', 3500, 'SP'
  from RDB$DATABASE
  where not exists (select 1 from VEICULOS where FK_EMPRESAS = 1 and PLACA = 'BRA2E19');

/* Work on day one for the approvals, the offer entry and the requisition
   control. A second supplier, Parafusos Paulista; quotation 1 (numbered by
   its numbering) of 300 nuts asked of both suppliers, their offers awaiting
   the quotes; requisition 1 also asks 20 nuts. */
insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FORNECEDOR, TRANSPORTADORA, DESPESA,
    PESSOAJURIDICA, DATACADASTRO)
  select next value for G_ENTIDADES, 1, 5, 'Parafusos Paulista Ltda', 'Parafusos Paulista', 'N', 'S', 'N', 'N', 'S',
    current_date
  from RDB$DATABASE
  where not exists (select 1 from ENTIDADES E where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 5);

insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, DATAEMISSAO, DATALIMITE, OBSERVACAO)
  select next value for G_COTACAO, 1, (select min(PK) from USUARIOS), current_date, current_date + 10,
    'Reposição de porcas'
  from RDB$DATABASE
  where not exists (select 1 from COTACAO where FK_EMPRESAS = 1);

insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)
  select next value for G_ITENSCOTACAO, C.PK, G.PK, 1, 300, G.DESCRICAO
  from COTACAO C
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.002.0001'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where C.FK_EMPRESAS = 1 and C.OBSERVACAO = 'Reposição de porcas'
    and not exists (select 1 from ITENSCOTACAO I where I.FK_COTACAO = C.PK);

insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES)
  select next value for G_FORNECEDORESCOTACAO, C.PK, E.PK
  from COTACAO C
  join ENTIDADES E on E.FK_GRUPOEMPRESAS = 1 and E.CODIGO in (3, 5)
  where C.FK_EMPRESAS = 1 and C.OBSERVACAO = 'Reposição de porcas'
    and not exists (select 1 from FORNECEDORCOTACAO F where F.FK_COTACAO = C.PK and F.FK_ENTIDADES = E.PK);

insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,
    VALORTOTAL)
  select next value for G_ITENSFORNECEDORCOTACAO, I.PK, F.PK, 2, I.QUANTIDADE, 0
  from COTACAO C
  join ITENSCOTACAO I on I.FK_COTACAO = C.PK
  join FORNECEDORCOTACAO F on F.FK_COTACAO = C.PK
  where C.FK_EMPRESAS = 1 and C.OBSERVACAO = 'Reposição de porcas'
    and not exists (select 1 from ITENSFORNECEDORCOTACAO X where X.FK_FORNECEDORCOTACAO = F.PK);

insert into ITENSREQUISICAO (FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)
  select R.PK, 3, G.PK, 2, 20
  from REQUISICAO R
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.002.0001'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where R.FK_EMPRESAS = 1 and R.CODIGO = 1
    and not exists (select 1 from ITENSREQUISICAO I where I.FK_REQUISICAO = R.PK and I.CODIGOITEM = 2);

/* The open sales order is paid 30/60 days by boleto, and purchase order 2
   (numbered by its numbering) buys 200 of the second screw at 0.30 (60.00)
   from Parafusos Paulista by operation 2 on the same terms: each has its
   payment definition, so the order approvals list them. */
insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO,
    NUMEROPARCELAS, PARCELASAPARTIRPEDIDO, VALORTOTAL)
  select next value for G_DEFINICAOTITULOSPEDIDO, PV.PK, PV.FK_CONDICAOPAGAMENTO, 6, 2, 'N', PV.TOTALLIQUIDO
  from PEDIDOVENDA PV
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Reforma da loja'
    and not exists (select 1 from DEFINICAOTITULOPEDIDO D where D.FK_PEDIDOVENDA = PV.PK);

insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_CONDICAOPAGAMENTO, FK_TIPOFRETE,
    DATAEMISSAO, FK_SITUACAOPEDIDO, TOTALBRUTO, TOTALLIQUIDO)
  select next value for G_PEDIDOCOMPRA, 1, E.PK, O.PK, C.PK, 1, current_date, 1, 60, 60
  from ENTIDADES E
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 2
  join CONDICAOPAGAMENTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGO = 1
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 5
    and not exists (select 1 from PEDIDOCOMPRA P where P.FK_EMPRESAS = 1 and P.FK_ENTIDADES = E.PK);

insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,
    DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL)
  select next value for G_ITENSPEDIDOCOMPRA, PC.PK, 1, G.PK, coalesce(P.FK_UNIDADECOMPRA, P.FK_UNIDADEESTOQUE),
    (select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '1.102'), G.DESCRICAO, 200, 0.30,
    0.30, 60
  from PEDIDOCOMPRA PC
  join ENTIDADES E on E.PK = PC.FK_ENTIDADES and E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 5
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0002'
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where PC.FK_EMPRESAS = 1 and not exists (select 1 from ITENSPEDIDOCOMPRA I where I.FK_PEDIDOCOMPRA = PC.PK);

insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO,
    NUMEROPARCELAS, PARCELASAPARTIRPEDIDO, VALORTOTAL)
  select next value for G_DEFINICAOTITULOSPEDIDO, PC.PK, PC.FK_CONDICAOPAGAMENTO, 6, 2, 'N', PC.TOTALLIQUIDO
  from PEDIDOCOMPRA PC
  join ENTIDADES E on E.PK = PC.FK_ENTIDADES and E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 5
  where PC.FK_EMPRESAS = 1 and not exists (select 1 from DEFINICAOTITULOPEDIDO D where D.FK_PEDIDOCOMPRA = PC.PK);

/* The pre-invoices: their paper form (purpose 12, code 1: a text layout of
   the number, date and customer, one line per service with code,
   description, quantity, unit value and total, the withheld taxes and the
   total at the foot), and customer 1's pre-invoice 1 of today under the
   service operation 5: the preventive maintenance at 700,00 and two
   installations at 175,00, services 1.050,00; ISS 2 % withheld 21,00, INSS
   11 % 115,50, IR 1,5 % 15,75, PIS 0,65 % 6,83, COFINS 3 % 31,50 and CSLL
   1 % 10,50 (48,83), total 1.050,00 - 21,00 - 115,50 - 15,75 - 48,83 =
   848,92. */
insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, TAMANHOFORMULARIO,
    LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO, NUMERODEVIAS)
  select next value for G_CONFIGURACAOFORMULARIOS, 1, 12, 1, 'Pré-Nota', 66, 6, 'N', 'N', 'N', 'N', 'S', 1
  from RDB$DATABASE
  where not exists (select 1 from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1 and FK_FINALIDADEFORMULARIO = 12
    and CODIGO = 1);

insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL, QUANTIDADELINHAS)
  select next value for G_LOOPFORMULARIOS, C.PK, A.TIPO, A.INICIAL, A.FINAL, A.FINAL - A.INICIAL + 1
  from CONFIGURACAOFORMULARIOS C
  cross join (select 1 as TIPO, 0 as INICIAL, 0 as FINAL from RDB$DATABASE
              union all select 2, 10, 49 from RDB$DATABASE) A
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 12 and C.CODIGO = 1
    and not exists (select 1 from LOOPFORMULARIOS L where L.FK_CONFIGURACAOFORMULARIOS = C.PK);

insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, TEXTOFIXO, LINHA,
    COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS, SEPARADORMILHAR,
    OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)
  select next value for G_CAMPOSFORMULARIOSELECIONADOS, L.PK, D.PK, F.TEXTO, F.LINHA, F.COLUNA, F.TAMANHO, 'N', 'N',
    'N', 'N', F.RODAPE, F.INTEIROS, F.DECIMAIS, F.MILHAR, 1, 1, 1
  from CONFIGURACAOFORMULARIOS C
  join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK
  join (select 1 as TIPO, cast(null as varchar(60)) as CAMPO, cast('PRE-NOTA' as varchar(60)) as TEXTO,
          2 as LINHA, 56 as COLUNA, 0 as TAMANHO, 'N' as RODAPE, 0 as INTEIROS, 0 as DECIMAIS, 'N' as MILHAR
          from RDB$DATABASE
        union all select 1, 'P.CODIGO', null, 2, 66, 0, 'N', 6, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.DATA', null, 4, 60, 0, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALORSERVICO', null, 52, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'SERVICOS', 52, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALORISS', null, 53, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'ISS', 53, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALORINSS', null, 54, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'INSS', 54, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALORIR', null, 55, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'IR', 55, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALOROUTROSIMP', null, 56, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'PIS/COFINS/CSLL', 56, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 1, 'P.VALORTOTAL', null, 58, 64, 0, 'S', 8, 2, 'S' from RDB$DATABASE
        union all select 1, null, 'TOTAL', 58, 40, 0, 'S', 0, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.DESCRICAOPRODUTO', null, 1, 2, 40, 'N', 0, 0, 'N' from RDB$DATABASE
        union all select 2, 'I.QUANTIDADE', null, 1, 43, 0, 'N', 6, 2, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORUNITARIO', null, 1, 54, 0, 'N', 6, 2, 'N' from RDB$DATABASE
        union all select 2, 'I.VALORTOTAL', null, 1, 65, 0, 'N', 8, 2, 'S' from RDB$DATABASE) F on F.TIPO = L.FK_TIPOLOOP
  left join CAMPOSFORMULARIODISPONIVEIS D on D.NOMEINTERNO = F.CAMPO
    and D.FK_TABELASDISPONIVEIS in (select PK from TABELASDISPONIVEIS where FK_FINALIDADEFORMULARIO = 12)
  where C.FK_EMPRESAS = 1 and C.FK_FINALIDADEFORMULARIO = 12 and C.CODIGO = 1
    and not exists (select 1 from CAMPOSFORMULARIOSELECIONADOS X join LOOPFORMULARIOS Y on Y.PK = X.FK_LOOPFORMULARIOS
      where Y.FK_CONFIGURACAOFORMULARIOS = C.PK);

insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, VALORSERVICO, PERCENTUALISS,
    VALORISS, VALORINSS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL, VALOROUTROSIMP, PERCENTUALDESCONTO, VALORDESCONTO,
    VALORTOTAL, SERVICONOMUNICIPIO, CANCELADO)
  select next value for G_PRENOTA, 1, E.PK, O.PK, 1, current_date, 1050, 2, 21, 115.5, 15.75, 6.83, 31.5, 10.5, 48.83,
    0, 0, 848.92, 'S', 'N'
  from ENTIDADES E
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 5
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1
    and not exists (select 1 from PRENOTA P where P.FK_EMPRESAS = 1 and P.CODIGO = 1);

insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,
    VALORTOTAL)
  select next value for G_ITENSPRENOTA, P.PK, G.PK, D.ITEM, G.DESCRICAO, D.QUANTIDADE, D.UNITARIO, D.TOTAL
  from (select 1 as ITEM, cast('03.001.0001' as varchar(60)) as CODIGO, cast(1 as numeric(18,6)) as QUANTIDADE,
          cast(700 as numeric(18,6)) as UNITARIO, cast(700 as numeric(18,2)) as TOTAL from RDB$DATABASE
        union all select 2, '03.001.0002', 2, 175, 350 from RDB$DATABASE) D
  join GRADEPRODUTO G on G.CODIGOPRODUTO = D.CODIGO
  join PRODUTOS R on R.PK = G.FK_PRODUTOS and R.FK_GRUPOEMPRESAS = 1
  join PRENOTA P on P.FK_EMPRESAS = 1 and P.CODIGO = 1
  where not exists (select 1 from ITENSPRENOTA I where I.FK_PRENOTA = P.PK);
)kvsql";

namespace {

// Every municipality into CEP_LOC, unless it already holds them all.
void CarregaMunicipios(TKvDataBase& Banco, TKvTransaction& Transacao) {
  // Kept in a local because the same list serves twice: its size is the measure of a complete
  // table and its items are what the loop writes.
  const std::vector<TMunicipio> Municipios = ListaMunicipios();
  TKvQuery Conta;
  // The count runs in the caller's transaction, so it also sees rows written earlier in the same
  // load and not yet committed.
  Conta.SetDatabase(&Banco);
  Conta.SetTransaction(&Transacao);
  // The filter on 'M' matters: CEP_LOC has a column for the kind of locality, and rows of another
  // kind would raise the count above the list's size, so the comparison below could not tell a
  // complete table.
  Conta.SetSQLText("select count(*) from CEP_LOC where TIPO_LOCAL = 'M'");
  Conta.Open();
  // Firebird names an unaliased count(*) column COUNT, and a count without grouping answers
  // exactly one row even on an empty table, so no Eof test is needed. The size is cast to a signed
  // 64-bit integer so that both sides of the comparison have the same type. With a list of 3
  // municipalities, a table of 3 'M' rows is complete, while 0 or 2 rows lead to the load below.
  const bool Completa = Conta.FieldByName("COUNT").ComoInteiro() == static_cast<int64_t>(Municipios.size());
  // The result is read into Completa before the query is closed, and the query is closed on both
  // paths, whether the load goes on or not.
  Conta.Close();
  // Saves one statement per municipality when the load is repeated on a database that has them.
  if (Completa) return;
  // A second query object, so the writing statement keeps its own text and parameters apart from
  // the count's.
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  // Matching on the IBGE code makes the load repeatable: a code already present has its name,
  // state and kind rewritten, a new code is inserted. A table left with part of the municipalities
  // is therefore completed without duplicate codes. The kind is a literal 'M', the same value the
  // count above filters on; if one changed without the other, the table would never count as
  // complete and each load would write the whole list again.
  Q.SetSQLText("update or insert into CEP_LOC (CODIGOIBGE, NOME_LOCAL, UF_LOCAL, TIPO_LOCAL)"
               " values (:CODIGOIBGE, :NOME_LOCAL, :UF_LOCAL, 'M') matching (CODIGOIBGE)");
  // The whole list is written, not only what is missing: with 2 of 3 municipalities present, the
  // two are updated and the third inserted. The SQL text was set once before the loop, so each
  // turn changes only the parameter values.
  for (const TMunicipio& M : Municipios) {
    // All three parameters are assigned on each turn, so no value of the previous municipality can
    // remain in the row being written.
    Q.Params().ParamByName("CODIGOIBGE").AsInteger(M.CodigoIbge);
    // The explicit std::string builds an owned text from the list's field for the parameter; the
    // same is done for the state below.
    Q.Params().ParamByName("NOME_LOCAL").AsString(std::string(M.Nome));
    Q.Params().ParamByName("UF_LOCAL").AsString(std::string(M.Uf));
    // Nothing is committed here. The rows stay in the caller's transaction and become permanent
    // together with the rest of the demonstration.
    Q.ExecutaSQL();
  }
}

}  // namespace

// Runs in four steps: the scripts, the municipalities, the folders of a local database and the
// commit. The database must already have its schema and the rows the schema scripts seed, because
// the main script reads tables it does not fill, such as TIPOCADASTRO, PAISES and
// MODELODOCUMENTOFISCAL. It also looks for the user 'ADMINISTRADOR' by name to give the cash
// movements and the contract an owner. Errors are not caught here: an exception from any step goes
// to the caller without reaching the commit.
void CarregaDadosDemonstracao(const std::string& Caminho) {
  // Declared before the transaction and the queries. C++ destroys locals in reverse order, so the
  // objects that hold its address are gone before the database object is, also when an exception
  // leaves the function.
  TKvDataBase Banco;
  // Raises EAdministraBanco for a local file that does not exist, before anything is written. No
  // database is created here.
  AbreBancoExistente(Banco, Caminho);
  // One transaction serves the scripts, the municipalities and the folders. Splitting it would let
  // a failure halfway leave, for example, an order without its items.
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  // Started by hand before the first statement, and matched by the single Commit at the end; the
  // loops in between neither commit nor start another.
  Transacao.StartTransaction();
  // The order of the two texts is fixed: the second runs in the same transaction after the whole
  // of the first, so it can see the rows the first inserted. A braced list in a range-for needs
  // elements of one type, so a further script must also be a std::string_view. Adding one here is
  // enough to have it split and run like the others.
  for (const std::string_view Script : {ScriptDemonstracao, ScriptDemonstracaoEntregasConfirmadas})
    for (const std::string& Comando : DivideScript(Script)) {
      // A new query for each statement, so no text, parameter or setting of the previous one
      // carries over. The kinds of statement vary: inserts, updates and one "execute procedure".
      TKvQuery Q;
      // Both the database and the transaction are set on each query; the transaction's default
      // database is set separately above.
      Q.SetDatabase(&Banco);
      Q.SetTransaction(&Transacao);
      Q.SetParamCheck(false);  // the ":name" in the report types' selects are their text
      // The statement goes in as written, with nothing filled in by the program. Dates are worked
      // out by the database from current_date, so the data is always recent to the day of the
      // load. The rental's start is current_date - day + 1: loaded on 17 March, 17 - 17 + 1 gives
      // 1 March, and one month later less one day gives 31 March as its end.
      Q.SetSQLText(Comando);
      // Each statement sees the rows of the ones before it, and several rely on that. The products
      // join the unit 'UN', the grid items join the products, and prices, orders and invoices join
      // those. A join that finds nothing inserts no row and raises no error, so a statement moved
      // above the one it depends on shows up as missing data, not as a failure. Some guards also
      // look at the next table: the links of boletos to installments are inserted only while the
      // boletos have no history, and the history comes in the following statement.
      Q.ExecutaSQL();
    }
  // After the scripts and still before the commit, so the municipalities are kept or lost together
  // with the company's data.
  CarregaMunicipios(Banco, Transacao);
  // The folders are derived from the database's own path. In a path such as "host:path" that
  // folder belongs to the server's machine, and taking it as a local path would store a folder
  // that means nothing here, so the settings are left as they are for a server.
  if (!EhBancoEmServidor(Caminho)) {
    // The fiscal documents' files beside a database of this machine, each
    // kept where the company already set one.
    const struct {
      // Each entry gives the table and column of a setting and the name of the folder to store in
      // it. Table and column names cannot be bound as SQL parameters, so they are joined into the
      // statement's text below; they must stay constants written here and never come from input.
      // The initializers follow this order of members, and both tables need the FK_EMPRESAS column
      // that the update filters on.
      const char *Tabela, *Coluna, *Pasta;
    } Pastas[] = {{"CONFIGURACAOFATURAMENTO", "DIRETORIONFEARQUIVOSXML", "NFe"},
                  {"CONFIGURACAOFATURAMENTO", "DIRETORIONFSEARQUIVOSXML", "NFSe"},
                  {"CONFIGURACAOFATURAMENTO", "DIRETORIOMDFEARQUIVOSXML", "MDFe"},
                  {"CONFIGURACAOFATURAMENTO", "DIRETORIOGNREARQUIVOSXML", "GNRE"},
                  {"CONFIGURACAOCOMPRAS", "DIRETORIOARQUIVOSXMLENTRADA", "NFeEntrada"}};
    // Runs after the scripts because these are updates only: they need the company's rows in
    // CONFIGURACAOFATURAMENTO and CONFIGURACAOCOMPRAS, which the main script inserts when they are
    // missing. Without such a row an update would change nothing and raise no error.
    for (const auto& P : Pastas) {
      // Parameter checking is not turned off here as it is for the scripts' statements, because
      // :PASTA is a real parameter that must receive a value.
      TKvQuery Q;
      Q.SetDatabase(&Banco);
      Q.SetTransaction(&Transacao);
      // The first entry becomes "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML =
      // :PASTA where FK_EMPRESAS = 1 and DIRETORIONFEARQUIVOSXML is null". The leading std::string
      // makes the + join texts, since two C strings cannot be added. The null test is what keeps a
      // folder the company chose, and it makes a repeated load change nothing; an empty text is
      // not null and is kept too.
      Q.SetSQLText(std::string("update ") + P.Tabela + " set " + P.Coluna + " = :PASTA where FK_EMPRESAS = 1 and " +
                   P.Coluna + " is null");
      // The path is made absolute first, since a relative one would depend on the folder the
      // program was started from and a bare file name would have no parent at all. With the
      // database at /dados/loja.fdb the entry "NFe" stores /dados/NFe. Only the setting is
      // written; the folder itself is not created here. The path is bound as a value, so a quote
      // or other special character in it cannot break the statement.
      Q.Params().ParamByName("PASTA").AsString((std::filesystem::absolute(Caminho).parent_path() / P.Pasta).string());
      Q.ExecutaSQL();
    }
  }
  // The only commit of the load, reached once every statement has succeeded. Keys drawn with "next
  // value for" are the exception to all or nothing: Firebird's generators stand outside
  // transactions, so a load that fails leaves gaps in the numbering, and nothing may assume that
  // the demonstration's keys are consecutive or start at 1. This is why the script finds its own
  // rows by code, document or reference.
  Transacao.Commit();
}
