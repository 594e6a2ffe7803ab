#include "regras/lookups/CatalogoLookups.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"

namespace {

// A row of EMPRESAS the session's user may use.
std::string DaEmpresaDoUsuario() {
  return "(select CRESULT from PROC_DIREITOEMPRESA(:PkSistema, :PKUsuario, EMPRESAS.PK)) = 'S'";
}

// The layouts of the report type Tipo that the session's user may print.
DefinicaoLookup LayoutsDoTipo(const char* Nome, int Tipo) {
  return {Nome,
          "LAYOUTSCUSTOMIZADOS",
          "CODIGO",
          "DESCRICAO",
          TEscopoEmpresa::Nenhum,
          "AbreCadConfigRelatorios",
          "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = " + std::to_string(Tipo) +
              " and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"};
}

// The items of the company's invoices (Nota, their items ItemNota) of the
// rented variant :FK_GRADEPRODUTO that no rental item's link other than
// :PKVINCULO names in its column Vinculo, issued as Data says and, with a
// store setting, under the operation that setting names; each by its
// invoice number with its item number beside.
DefinicaoLookup ItensNotaDaLocacao(const char* Nome, const std::string& ItemNota, const std::string& Nota,
                                   const std::string& Grade, const std::string& Vinculo, const std::string& Data,
                                   const std::string& Operacao) {
  std::string Lista = Data + " and not exists (select 1 from ITENSNOTASITENSLOCACAO V where V." + Vinculo + " = " +
                      ItemNota + ".PK and V.PK is distinct from :PKVINCULO)";
  if (!Operacao.empty())
    Lista += " and " + Nota + ".FK_OPNOTAFISCAL = (select first 1 C." + Operacao + " from CONFIGURACAOLOJA C where" +
             " C.FK_EMPRESAS = " + Nota + ".FK_EMPRESAS order by C.PK)";
  return {.Nome = Nome,
          .Tabela = ItemNota,
          .CampoCodigo = Nota + ".CODIGONOTA",
          .CampoDescricao = "CODITEM",
          .Escopo = TEscopoEmpresa::Empresa,
          .Condicao = ItemNota + "." + Grade + " = :FK_GRADEPRODUTO",
          .CondicaoLista = Lista,
          .Colunas = {{Nota + ".CODIGONOTA", "Nota", 70},
                      {Nota + ".DATAEMISSAO", "Emissão", 80},
                      {ItemNota + ".CODITEM", "Item", 50},
                      {ItemNota + ".QUANTIDADEITEM", "Quantidade", 90}},
          .ColunasOcultas = {Nota + ".PK as PKNF"},
          .Juncao = "join " + Nota + " on " + Nota + ".PK = " + ItemNota + ".FK_" + Nota,
          .TabelaEscopo = Nota};
}

// The invoices of the series :FK_SERIENOTA by number that also meet the
// condition, with their issue date, customer and NF-e authorisation.
DefinicaoLookup NotasDaSerieNFe(const char* Nome, const std::string& Condicao) {
  return {.Nome = Nome,
          .Tabela = "NOTAFISCALSAIDA",
          .CampoCodigo = "CODIGONOTA",
          .CampoDescricao = "NOMECLIENTE",
          .Escopo = TEscopoEmpresa::Empresa,
          .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA" + (Condicao.empty() ? "" : " and " + Condicao),
          .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Número", 70},
                      {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                      {"ENTIDADES.CODIGO", "Cliente", 60},
                      {"NOTAFISCALSAIDA.NOMECLIENTE", "Nome", 260}},
          .ColunasOcultas = {"NOTAFISCALSAIDA.CHAVENFE", "NOTAFISCALSAIDA.DATARECEBIMENTONFE",
                             "NOTAFISCALSAIDA.HORARECEBIMENTONFE"},
          .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES"};
}

DefinicaoLookup NotasCartaCorrecao() {
  DefinicaoLookup L = NotasDaSerieNFe("NotasCartaCorrecao", "NOTAFISCALSAIDA.STATUSNOTA = 'T'");
  L.ColunasOcultas.push_back("NOTAFISCALSAIDA.FK_ENTIDADES");
  L.MinimoParaSelect = 3;
  return L;
}

// The invoices of :FK_SERIENOTA by the number column Numero, which the field holds.
DefinicaoLookup NotasRenumeracao(const char* Nome, const std::string& Numero) {
  const std::string Coluna = "NOTAFISCALSAIDA." + Numero;
  return {.Nome = Nome,
          .Tabela = "NOTAFISCALSAIDA",
          .CampoCodigo = Numero,
          .CampoDescricao = "NOMECLIENTE",
          .Escopo = TEscopoEmpresa::Empresa,
          .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA and " + Coluna + " is not null",
          .Colunas = {{Coluna, "Número", 70},
                      {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                      {"ENTIDADES.CODIGO", "Cliente", 60},
                      {"NOTAFISCALSAIDA.NOMECLIENTE", "Nome", 260},
                      {"NOTAFISCALSAIDA.TOTALNOTASAIDA", "Total", 90}},
          .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES",
          .Chave = Numero};
}

// Of the batch forms: issued from :dInicial to :dFinal, not sent, with a
// DPEC protocol or without one.
std::string RemessaNFe(bool ComDPEC) {
  return std::string(
             "NOTAFISCALSAIDA.DATAEMISSAO between :dInicial and :dFinal and NOTAFISCALSAIDA.STATUSNOTA = 'N'"
             " and coalesce(NOTAFISCALSAIDA.PROTOCOLODPEC, '') ") +
         (ComDPEC ? "<> ''" : "= ''");
}

}  // namespace

const std::vector<DefinicaoLookup>& CatalogoLookups() {
  static const std::vector<DefinicaoColunaLookup> ColunasMunicipios{
      {"CEP_LOC.CODIGOIBGE", "Código", 60}, {"CEP_LOC.NOME_LOCAL", "Município", 250}, {"CEP_LOC.UF_LOCAL", "UF", 30}};
  // The manifest boxes' lists.
  static const std::vector<DefinicaoColunaLookup> ColunasManifestos{{"MDF.NUMERO", "Numero", 60},
                                                                    {"MDF.DATAEMISSAO", "Emissão", 80},
                                                                    {"MDF.UFCARREGAMENTO", "Carregamento", 80},
                                                                    {"MDF.UFDESCARREGAMENTO", "Descarregamento", 90}};
  static const std::vector<std::string> ColunasModelagem{
      "CAMPOSMD.CAMPO",          "CAMPOSMD.FORMULA",     "CAMPOSMD.CRIA",     "CAMPOSMD.EDITA",
      "CAMPOSMD.LABEL",          "CAMPOSMD.TOPO",        "CAMPOSMD.ESQUERDA", "CAMPOSMD.TAMANHO",
      "CAMPOSMD.FK_TIPOCAMPO",   "CAMPOSMD.OBRIGATORIO", "CAMPOSMD.PICTURE",  "CAMPOSMD.TABORDER",
      "CAMPOSMD.TAMANHOCARACTER"};
  static const std::vector<DefinicaoLookup> Lookups{
      {"GrupoEmpresas", "GRUPOEMPRESAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadGrupoEmpresas"},
      // The user's companies that may join the group :FK_GRUPO.
      {"EmpresasDoGrupo", "EMPRESAS", "CODIGO", "NOME", TEscopoEmpresa::Nenhum, "",
       "(EMPRESAS.FK_GRUPOEMPRESAS is null or EMPRESAS.FK_GRUPOEMPRESAS = :FK_GRUPO) and " + DaEmpresaDoUsuario()},
      {"GrupoEntidades", "GRUPOENTIDADES", "CODIGOGRUPO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadGrupoEntidades"},
      {"Paises", "PAISES", "CODIGOBACEN", "NOME", TEscopoEmpresa::Nenhum, "AbreCadPaises"},
      {"TipoContato", "TIPOCONTATOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadTipoContato"},
      {"Regiao", "REGIAO", "CODREGIAO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadRegiao"},
      {"FormaConhecimento", "FORMACONHECIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadFormaConhecimento"},
      {"AssuntoAtendimento", "ASSUNTOATENDIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadAssuntoAtendimento"},
      // The other service records of the company and of the customer :FK_ENTIDADES (:PK the record).
      {"AtendimentosVinculados", "ATENDIMENTOCLIENTE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa, "",
       "ATENDIMENTOCLIENTE.FK_ENTIDADES = :FK_ENTIDADES and ATENDIMENTOCLIENTE.PK <> :PK"},
      {"CanalContato", "CANALCONTATO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadCanalContato"},
      // The contacts of the entity :FK_ENTIDADES.
      {.Nome = "ContatosEntidade",
       .Tabela = "ENTIDADESCONTATO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADESCONTATO.FK_ENTIDADES = :FK_ENTIDADES",
       .Juncao = "join ENTIDADES on ENTIDADES.PK = ENTIDADESCONTATO.FK_ENTIDADES",
       .TabelaEscopo = "ENTIDADES"},
      // The events of the company and the entity :FK_ENTIDADES an event (:PK) may follow: neither itself nor one below
      // it.
      {"EventosAnterioresCRM", "EVENTOSCRM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa, "",
       "EVENTOSCRM.FK_ENTIDADES = :FK_ENTIDADES and EVENTOSCRM.PK <> :PK and EVENTOSCRM.PK not in (select IPK from P_EVENTOSCRMDESCENDENTES(:PK))"},
      {"PrioridadeExecucao", "PRIORIDADEEXECUCAO", "NIVEL", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadPrioridadeExecucao"},
      {"StatusEventoCRM", "STATUSEVENTOCRM", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoAtendimento", "TIPOATENDIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadTipoAtendimento"},
      {"TipoEventoCRM", "TIPOEVENTOCRM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadTipoEventoCRM"},
      // The type a type's standard task generates.
      {"TipoEventoCRMAGerar", "TIPOEVENTOCRM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, ""},
      {"TipoRetornoAtendimento", "TIPORETORNOATENDIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The companies the user may use.
      {"Empresas", "EMPRESAS", "CODIGO", "NOME", TEscopoEmpresa::Nenhum, "", DaEmpresaDoUsuario()},
      // The layouts the session's user may print: of the company list (report selection 3), or any.
      {"LayoutsEmpresas", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 3 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // Of the commercial references' list (report selection 30).
      {"LayoutsReferenciaComercial", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 30 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"ReferenciaComercial", "REFERENCIACOMERCIAL", "CODREFERENCIA", "NOME", TEscopoEmpresa::Nenhum, ""},
      {"LayoutsRelatorio", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "(select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The layouts the user may print of the report types of group :FK_GRUPOSRELATORIOS.
      {"LayoutsGrupoRelatorio", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS in (select SELECTSRELATORIOS.PK from SELECTSRELATORIOS"
       " where SELECTSRELATORIOS.FK_GRUPOSRELATORIOS = :FK_GRUPOSRELATORIOS) and (select CRESULT from"
       " PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"Vendedores", "VENDEDOR", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadVendedores"},
      {"Caixas", "CAIXA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa, ""},
      // The company's pre-invoices still to be invoiced: without invoice, not cancelled.
      {.Nome = "PreNotasAFaturar",
       .Tabela = "PRENOTA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "CODIGO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PRENOTA.FK_NOTAFISCALSAIDA is null and coalesce(PRENOTA.CANCELADO, 'N') <> 'S'",
       .Colunas = {{"PRENOTA.CODIGO", "Código", 70},
                   {"PRENOTA.DATA", "Data", 80},
                   {"PRENOTA.VALORTOTAL", "Valor Total", 90},
                   {"ENTIDADES.NOME", "Nome", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PRENOTA.FK_ENTIDADES"},
      // The company's pre-invoices by code, with their emission and customer.
      {.Nome = "PreNotasEmissao",
       .Tabela = "PRENOTA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PRENOTA.CODIGO", "Código Pré-Nota", 90},
                   {"PRENOTA.DATA", "Emissão", 80},
                   {"ENTIDADES.NOME", "Nome Cliente", 260}},
       .ColunasOcultas = {"ENTIDADES.CODIGO as CODIGOCLIENTE", "ENTIDADES.PK as PKENTIDADE"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PRENOTA.FK_ENTIDADES"},
      // The company's orders received at a cash desk, for undoing the receipt.
      {.Nome = "PedidosRecebidosCaixa",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "exists (select 1 from PEDIDOSPORMOVTOCAIXA where PEDIDOSPORMOVTOCAIXA.FK_PEDIDOVENDA = PEDIDOVENDA.PK)",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome Cliente", 260},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Valor", 80}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The orders the cash register receives: a net total, of the company or
      // of its group, approved (situation 2) or new (1) where the store approves
      // none; with the totals the receipt takes, the condition of the order's
      // title and the state of the customer's first billing or main address.
      {.Nome = "PedidosCaixa",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "ENTIDADES.NOME",
       .Condicao = "coalesce(PEDIDOVENDA.TOTALLIQUIDO, 0) <> 0"
                   " and (select G.CRESULT from PROC_EMPRESASDOMESMOGRUPO(:FK_EMPRESAS, PEDIDOVENDA.FK_EMPRESAS) G) = 'S'"
                   " and (PEDIDOVENDA.FK_SITUACAOPEDIDO = 2 or (PEDIDOVENDA.FK_SITUACAOPEDIDO = 1 and exists(select 1"
                   " from CONFIGURACAOLOJA L where L.FK_EMPRESAS = :FK_EMPRESAS and L.APROVACAOPEDIDOVENDA = 'N')))",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Nº Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Valor", 80},
                   {"SITUACAOPEDIDO.DESCRICAO", "Situação", 120},
                   {"ENTIDADES.CODIGO", "Cliente", 60},
                   {"ENTIDADES.NOME", "Nome Cliente", 260}},
       .ColunasOcultas = {"PEDIDOVENDA.TOTALBRUTO", "PEDIDOVENDA.TOTALIPI", "PEDIDOVENDA.TOTALICMS",
                          "PEDIDOVENDA.BASEIPI", "PEDIDOVENDA.BASEICMS", "PEDIDOVENDA.DESCONTOVALOR",
                          "PEDIDOVENDA.FK_EMPRESAS", "PEDIDOVENDA.FK_ENTIDADES", "PEDIDOVENDA.FK_TIPOCALCULOICMS",
                          "(select first 1 D.FK_CONDICAOPAGAMENTO from DEFINICAOTITULOPEDIDO D"
                          " where D.FK_PEDIDOVENDA = PEDIDOVENDA.PK order by D.PK) as FK_CONDICAOPAGAMENTO",
                          "(select first 1 ES.SIGLAESTADOS from ENTIDADESENDERECOS EE join ESTADOS ES on"
                          " ES.PK = EE.FK_ESTADOS where EE.FK_ENTIDADES = PEDIDOVENDA.FK_ENTIDADES and"
                          " EE.FK_TIPOENDERECOS in (1, 2) order by EE.PK) as UFDESTINATARIO"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"
                 " left outer join SITUACAOPEDIDO on SITUACAOPEDIDO.PK = PEDIDOVENDA.FK_SITUACAOPEDIDO",
       .LinhasDaEmpresaNoGrupo = true},
      // The receivable conditions of the company or its group with what the cash register's plan reads.
      {.Nome = "CondicoesPagamentoCaixa",
       .Tabela = "CONDICAOPAGAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadCondicaoPagamento",
       .Condicao = "CONDICAOPAGAMENTO.UTILIZATITULOSRECEBER = 'S'",
       .ColunasOcultas = {"CONDICAOPAGAMENTO.NUMEROPARCELAS", "CONDICAOPAGAMENTO.PERCENTUALDESCONTO",
                          "CONDICAOPAGAMENTO.PARCELAMENTO", "CONDICAOPAGAMENTO.FK_TIPOPAGAMENTORECEBIMENTO",
                          "CONDICAOPAGAMENTO.ICMSST1APARCELA"}},
      // The company's invoices of the station's series :FK_SERIENOTA, for undoing a counter sale.
      {.Nome = "NotasVendaCaixa",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Nota", 70},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente", 260},
                   {"NOTAFISCALSAIDA.TOTALNOTASAIDA", "Total", 80}}},
      {"TipoMovimentoCaixa", "TIPOMOVIMENTOCAIXA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoPagamentoRecebimento", "TIPOPAGAMENTORECEBIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Usuarios", "USUARIOS", "CODIGOUSUARIO", "NOME", TEscopoEmpresa::Nenhum, ""},
      {"Imagens", "IMAGENS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadImagens"},
      {"TipoEnderecoInternet", "TIPOENDERECOINTERNET", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Estados", "ESTADOS", "SIGLAESTADOS", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoProduto", "TIPOPRODUTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Clientes", "ENTIDADES", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadClientes", "ENTIDADES.CLIENTE = 'S'"},
      // An outgoing invoice's customers, or its suppliers when :sClienteFornecedor
      // (the operation's) is 'F' (any by key), with the billing address's city
      // and state and one active seller of the customer.
      {.Nome = "ClientesNotaSaida",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .CondicaoLista =
           "iif(cast(:sClienteFornecedor as varchar(1)) = 'F', ENTIDADES.FORNECEDOR, ENTIDADES.CLIENTE) = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140},
                   {"ENTIDADES.CNPJ", "CNPJ", 120},
                   {"ENTIDADES.INSCRICAOESTADUAL", "Inscr.Estadual", 100},
                   {"ENTIDADESENDERECOS.CIDADE", "Cidade", 120},
                   {"ESTADOS.SIGLAESTADOS", "UF", 30}},
       .ColunasOcultas = {"ENTIDADES.CPF",
                          "(select first 1 VENDEDORCLIENTE.FK_VENDEDORES from VENDEDORCLIENTE"
                          " join VENDEDOR on VENDEDOR.PK = VENDEDORCLIENTE.FK_VENDEDORES"
                          " where VENDEDORCLIENTE.FK_ENTIDADES = ENTIDADES.PK and VENDEDOR.ATIVO = 'S'"
                          " order by VENDEDORCLIENTE.PK) as FK_VENDEDORES"},
       .Juncao = "left outer join ENTIDADESENDERECOS on ENTIDADESENDERECOS.PK = (select first 1 X.PK from"
                 " ENTIDADESENDERECOS X where X.FK_ENTIDADES = ENTIDADES.PK and X.FK_TIPOENDERECOS = 3"
                 " order by X.PK) left outer join ESTADOS on ESTADOS.PK = ENTIDADESENDERECOS.FK_ESTADOS"},
      // The customers and suppliers of the scope, with the city and state of
      // the first main or billing address.
      {.Nome = "ClientesFornecedores",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadFornecedores",
       .CondicaoLista = "(ENTIDADES.CLIENTE = 'S' or ENTIDADES.FORNECEDOR = 'S')",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140},
                   {"ENTIDADES.CNPJ", "CNPJ", 120},
                   {"ENTIDADES.INSCRICAOESTADUAL", "Inscr.Estadual", 100},
                   {"ENTIDADESENDERECOS.CIDADE", "Cidade", 120},
                   {"ESTADOS.SIGLAESTADOS", "UF", 30}},
       .Juncao = "left outer join ENTIDADESENDERECOS on ENTIDADESENDERECOS.PK = (select first 1 X.PK from"
                 " ENTIDADESENDERECOS X where X.FK_ENTIDADES = ENTIDADES.PK and X.FK_TIPOENDERECOS in (1, 2)"
                 " order by X.PK) left outer join ESTADOS on ESTADOS.PK = ENTIDADESENDERECOS.FK_ESTADOS",
       .MinimoParaSelect = 2},
      // Every entity of the scope, whatever its roles; also found by its CNPJ or CPF.
      {.Nome = "Entidades",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .ColunasOcultas = {"ENTIDADES.CNPJ", "ENTIDADES.CPF"}},
      {.Nome = "GradeProdutos",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The same variants bound by their code: a code's beginning typed or a variant's code picked.
      {.Nome = "CodigosGradeProdutos",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .Chave = "CODIGOPRODUTO"},
      {"TiposGrupoProduto", "TIPOSGRUPOPRODUTO", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadTiposGrupoProdutos"},
      {"UnidadeMedida", "UNIDADEMEDIDA", "CODIGOUNIDADE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadUnidadeFisica"},
      // A sales item's unit with what one of it is in the product's stock
      // unit (:iPkUnidadeEstoque, :iPkGradeProduto).
      {.Nome = "UnidadeMedidaVenda",
       .Tabela = "UNIDADEMEDIDA",
       .CampoCodigo = "CODIGOUNIDADE",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadUnidadeFisica",
       .Colunas = {{"UNIDADEMEDIDA.CODIGOUNIDADE", "Código", 60},
                   {"UNIDADEMEDIDA.DESCRICAO", "Descrição", 200},
                   {"P_FATORCONVERSAOUNIDADEMEDIDA.NFATOR", "Fator", 80}},
       .ColunasOcultas = {"UNIDADEMEDIDA.EMBALAGEM"},
       .Juncao = "left join P_FATORCONVERSAOUNIDADEMEDIDA(UNIDADEMEDIDA.PK, :iPkUnidadeEstoque, :iPkGradeProduto)"
                 " on 1 = 1"},
      // The other unit of a conversion.
      {"UnidadeConversao", "UNIDADEMEDIDA", "CODIGOUNIDADE", "DESCRICAO", TEscopoEmpresa::Grupo, ""},
      {"UnidadeMedidaFCI", "UNIDADEMEDIDAFCI", "ABREVIATURA", "SIMBOLO", TEscopoEmpresa::Nenhum, ""},
      {"UnidadeEmbalagem", "UNIDADEMEDIDA", "CODIGOUNIDADE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadUnidadeFisica",
       "UNIDADEMEDIDA.EMBALAGEM = 'S'"},
      {"TipoMensagem", "TIPOMENSAGEM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoCodigoBarras", "TIPOCODIGOBARRAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"DriverImpressora", "DRIVERIMPRESSORA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SelectsRelatorios", "SELECTSRELATORIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoAreaRelatorio", "TIPOAREARELATORIO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoEtiqueta", "TIPOETIQUETA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoLoop", "TIPOLOOP", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The company's graphic layouts of the document kind :FK_FINALIDADEFORMULARIO.
      {"ConfiguracaoFormulariosGrafica", "CONFIGURACAOFORMULARIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa, "",
       "CONFIGURACAOFORMULARIOS.GRAFICO = 'S' and CONFIGURACAOFORMULARIOS.FK_FINALIDADEFORMULARIO = "
       ":FK_FINALIDADEFORMULARIO"},
      {"TabelasDisponiveis", "TABELASDISPONIVEIS", "CODIGO", "CAMINHO", TEscopoEmpresa::Nenhum, ""},
      // The sources of a layout field of the document kind :FK_FINALIDADEFORMULARIO placed
      // in an area of kind :FK_TIPOLOOP: the groupings of the catalogue fields, the
      // catalogue fields, the purposes of user-defined fields and the fields of the
      // purpose :FK_FINALIDADECAMPOSMD.
      {"BaseUsuarioFormulario", "BASEUSUARIO", "CODIGO", "NOME", TEscopoEmpresa::Nenhum, "",
       "exists (select 1 from CAMPOSFORMULARIODISPONIVEIS C join TABELASDISPONIVEIS T on"
       " T.PK = C.FK_TABELASDISPONIVEIS where C.FK_BASEUSUARIO = BASEUSUARIO.PK and C.FK_TIPOLOOP = :FK_TIPOLOOP"
       " and T.FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO)"},
      {"CamposFormularioDisponiveis", "CAMPOSFORMULARIODISPONIVEIS", "CODIGO", "NOMEEXTERNO", TEscopoEmpresa::Nenhum,
       "",
       "CAMPOSFORMULARIODISPONIVEIS.FK_TIPOLOOP = :FK_TIPOLOOP and exists (select 1 from TABELASDISPONIVEIS T"
       " where T.PK = CAMPOSFORMULARIODISPONIVEIS.FK_TABELASDISPONIVEIS and"
       " T.FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO)"},
      {"FinalidadeCamposMDFormulario", "FINALIDADECAMPOSMD", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "FINALIDADECAMPOSMD.FK_TIPOLOOP = :FK_TIPOLOOP and exists (select 1 from TABELASDISPONIVEIS T"
       " where T.FK_FINALIDADECAMPOSMD = FINALIDADECAMPOSMD.PK and"
       " T.FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO)"},
      {"CamposMDDaFinalidade", "CAMPOSMD", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "CAMPOSMD.FK_FINALIDADECAMPOSMD = :FK_FINALIDADECAMPOSMD"},
      {"FormatoImpressaoCampo", "FORMATOIMPRESSAOCAMPO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoImagemTermica", "TIPOIMAGEM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOIMAGEM.CODIGO in (1, 3, 4, 5, 6)"},
      {"TipoImagem", "TIPOIMAGEM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoCampoResumo", "TIPOCAMPORESUMO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"GrauInstrucao", "GRAUINSTRUCAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"QualificacaoProfissional", "QUALIFICACAOPROFISSIONAL", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadQualificacaoProfissonal"},
      {"Nacionalidade", "NACIONALIDADE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"EstadoCivil", "ESTADOCIVIL", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoSalario", "TIPOSALARIO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Parentesco", "PARENTESCO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoAfastamento", "TIPOAFASTAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoOcorrenciaFuncionario", "TIPOOCORRENCIAFUNCIONARIO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Horarios", "HORARIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadHorarios"},
      {"Sindicatos", "SINDICATOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadSindicatos"},
      {"Cargos", "CARGOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadCargos"},
      {"Beneficios", "BENEFICIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadBeneficios"},
      {"Treinamentos", "TREINAMENTOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadTreinamentos"},
      {"Areas", "AREAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadAreas"},
      {"Bancos", "BANCOS", "CODIGOBANCO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadBancos"},
      {"FinalidadeCamposMD", "FINALIDADECAMPOSMD", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"FinalidadeFormula", "FINALIDADEFORMULA", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoCampo", "TIPOCAMPO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // A parent is a field without a parent of its own.
      {"CamposMDPai", "CAMPOSMD", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "", "CAMPOSMD.FK_CAMPOSMD is null"},
      // The extra button opens the employee with the CPF locked.
      {"Funcionarios", "FUNCIONARIOS", "CODIGO", "NOME", TEscopoEmpresa::Empresa, "AbreCadFuncionarios"},
      // The invoice and RPS series counters (7, 76) and kind 49 take no numbering parameter.
      {"TipoCadastro", "TIPOCADASTRO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOCADASTRO.PK not in (7, 49, 76)"},
      {"SituacaoEntidades", "SITUACAOENTIDADES", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoConceitoEntidades", "TIPOCONCEITOENTIDADES", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoBloqueioEntidades", "TIPOBLOQUEIOENTIDADES", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"GrupoClientes", "GRUPOENTIDADES", "CODIGOGRUPO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadGrupoEntidades",
       "GRUPOENTIDADES.UTILIZACLIENTES = 'S'"},
      // The current company's chart of accounts.
      {"PlanoContasEmpresa", "PLANOCONTASCONTABIL", "CODIGOCONTA", "DESCRICAO", TEscopoEmpresa::Empresa, ""},
      {"GrupoFornecedores", "GRUPOENTIDADES", "CODIGOGRUPO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadGrupoEntidades", "GRUPOENTIDADES.UTILIZAFORNECEDORES = 'S'"},
      {"TipoEndereco", "TIPOENDERECO", "CODIGOTIPOENDERECO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoTelefone", "TIPOTELEFONE", "CODIGOTIPOTELEFONE", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TabelaPrecoVenda", "TABELAPRECOVENDA", "CODIGOTABELAPRECO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadTabelaPrecoVenda"},
      {.Nome = "TabelaPrecoVendaAtiva",
       .Tabela = "TABELAPRECOVENDA",
       .CampoCodigo = "CODIGOTABELAPRECO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadTabelaPrecoVenda",
       .CondicaoLista = "TABELAPRECOVENDA.ATIVO = 'S'"},
      {"CondicaoPagamentoReceber", "CONDICAOPAGAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadCondicaoPagamento", "CONDICAOPAGAMENTO.UTILIZATITULOSRECEBER = 'S'"},
      {"MotivoIsencaoIcms", "MOTIVOISENCAOICMS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoFrete", "TIPOFRETE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoPagamentoContasReceber", "TIPOPAGAMENTORECEBIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOPAGAMENTORECEBIMENTO.USANOCONTASRECEBER = 'S'"},
      {"TipoPagamentoContasPagar", "TIPOPAGAMENTORECEBIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOPAGAMENTORECEBIMENTO.USANOCONTASPAGAR = 'S'"},
      {"Transportadoras", "ENTIDADES", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadTransportadoras",
       "ENTIDADES.TRANSPORTADORA = 'S'"},
      // Products of type 10 are never offered to a customer.
      {"ProdutosRelatorio", "PRODUTOS", "CODIGOPRODUTO", "DESCRICAOALTERNATIVA", TEscopoEmpresa::Grupo, ""},
      {"ProdutosCliente", "PRODUTOS", "CODIGOPRODUTO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadProdutos",
       "PRODUTOS.FK_TIPOPRODUTO is distinct from 10"},
      {"Estoques", "ESTOQUE", "CODIGOESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadEstoques"},
      // The inventory counts: own stocks or other parties' (types 2 and 3, as
      // the stock engine reads them: a stock of no type is the company's own),
      // and the operations of one entry or exit posting, of any stock: the
      // count form refuses another stock's.
      {"EstoquesProprios", "ESTOQUE", "CODIGOESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadEstoques", "",
       "(ESTOQUE.FK_TIPOESTOQUE is null or ESTOQUE.FK_TIPOESTOQUE not in (2, 3))"},
      {"EstoquesTerceiros", "ESTOQUE", "CODIGOESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadEstoques", "",
       "ESTOQUE.FK_TIPOESTOQUE in (2, 3)"},
      {"OpFisicaEntradaInventario", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'E' and coalesce(OPFISICAESTOQUE.SEGUNDOLANCAMENTO, '') = ''"},
      {"OpFisicaSaidaInventario", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S' and coalesce(OPFISICAESTOQUE.SEGUNDOLANCAMENTO, '') = ''"},
      {"ProdutosAtivosRelatorio", "PRODUTOS", "CODIGOPRODUTO", "DESCRICAOALTERNATIVA", TEscopoEmpresa::Grupo, "",
       "PRODUTOS.ATIVO = 'S'"},
      {"Moedas", "MOEDAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadMoedas"},
      // The currencies of values (INDICEMOEDA 'M', any by key), each with its rate on :dData.
      {.Nome = "MoedasCotacao",
       .Tabela = "MOEDAS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Rotina = "AbreCadMoedas",
       .CondicaoLista = "MOEDAS.INDICEMOEDA = 'M'",
       .Colunas = {{"MOEDAS.CODIGO", "Código", 60},
                   {"MOEDAS.DESCRICAO", "Descrição", 200},
                   {"P_VALORMOEDA.NVALOR", "Cotação", 90}},
       .Juncao = "left join P_VALORMOEDA(MOEDAS.PK, :dData) on 1 = 1"},
      // The tables that may be the principal of table :PK: without a principal of their own.
      {"TabelaPrecoPrincipal", "TABELAPRECOVENDA", "CODIGOTABELAPRECO", "DESCRICAO", TEscopoEmpresa::Grupo, "",
       "TABELAPRECOVENDA.FK_TABELAPRECOPRINCIPAL is null and TABELAPRECOVENDA.PK <> :PK"},
      {"TiposGrade", "TIPOSGRADE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadTiposGrade"},
      // The attributes of one grid type.
      {"AtributosTipoGrade", "ATRIBUTOSTIPOSGRADE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "ATRIBUTOSTIPOSGRADE.FK_TIPOSGRADE = :FK_TIPOSGRADE"},
      // The same by reduced description.
      {"AtributosTipoGradeReduzida", "ATRIBUTOSTIPOSGRADE", "DESCRICAOREDUZIDA", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "", "ATRIBUTOSTIPOSGRADE.FK_TIPOSGRADE = :FK_TIPOSGRADE"},
      {"FasesProducao", "FASESPRODUCAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadFasesProducao"},
      // Outgoing operations of products (classification 1) or of both (3).
      {"OpNotaSaidaProdutos", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA in (1, 3)"},
      // The operations an outgoing invoice takes: exits, and entries issued on an own invoice.
      {"OpNotaFiscalSaida", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "(OPNOTAFISCAL.TIPO = 'S' or OPNOTAFISCAL.EMISSAOEMNOTAPROPRIA = 'S')"},
      // Outgoing operations of services (classification 2) or of both.
      {"OpNotaSaidaServicos", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA in (2, 3)"},
      {"OpNotaEntradaProdutos", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpNotaFiscal", "OPNOTAFISCAL.TIPO = 'E' and OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA in (1, 3)"},
      // The operations of a report's range.
      {"OperacoesNota", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, ""},
      // The service operation paired with an operation (:iPkAtual, never listed): outgoing, of
      // services or of both; the scope and kind are kept out of the search by key.
      {"OpNotaServicoConjugada", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "",
       "OPNOTAFISCAL.PK is distinct from :iPkAtual",
       "OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA in (2, 3)"},
      {"ClassificacaoOpNota", "CLASSIFICACAOOPNOTA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SituacaoTributariaIss", "SITUACAOTRIBUTARIAISS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"FinalidadeEmissaoNF", "FINALIDADEEMISSAONF", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The history texts of receivable titles for an outgoing operation (:sEntradaSaida "S"),
      // of payable ones for an incoming one ("E"); any by key.
      {"HistoricosOperacao", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadHistorico", "",
       "((:sEntradaSaida = 'S' and HISTORICO.UTILIZACONTASRECEBER = 'S') or"
       " (:sEntradaSaida = 'E' and HISTORICO.UTILIZACONTASPAGAR = 'S'))"},
      // The natures an operation of type :EntradaSaida takes by the destination of the goods:
      // the CFOP's first digit, its third character (goods under tax substitution, x.4xx) or
      // its first five characters; the search by key shows any nature of the scope.
      {"NaturezasFiscaisLocal", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = iif(:EntradaSaida = 'E', '1', '5')"},
      {"NaturezasFiscaisInterestadual", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = iif(:EntradaSaida = 'E', '2', '6')"},
      {"NaturezasFiscaisInternacional", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = iif(:EntradaSaida = 'E', '3', '7')"},
      {"NaturezasFiscaisConsumidor", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 5) in ('5.102', '6.107', '6.108')"},
      {"NaturezasFiscaisZFM", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 5) in"
       " (iif(:EntradaSaida = 'E', '2.203', '6.109'), iif(:EntradaSaida = 'E', '2.204', '6.110'))"},
      {"NaturezasFiscaisEstadualSTrib", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = iif(:EntradaSaida = 'E', '1', '5') and"
       " substring(NATUREZAFISCAL.CODIGONATUREZA from 3 for 1) = '4'"},
      {"NaturezasFiscaisInterestadualSTrib", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "",
       "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = iif(:EntradaSaida = 'E', '2', '6') and"
       " substring(NATUREZAFISCAL.CODIGONATUREZA from 3 for 1) = '4'"},
      // The layouts of the operations' list (report selection 6) the user may print.
      {"LayoutsGrupoEntidades", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 12 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"LayoutsRegiao", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 13 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The label layouts of entity labels; the extra button goes by the layout's pattern.
      {"ConfiguracaoEtiquetasEntidades", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 1"},
      {"ConfiguracaoEtiquetasProdutos", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 2"},
      // The label layouts of sales order items.
      {"ConfiguracaoEtiquetasPedidoVenda", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 7"},
      // The label layouts of outgoing invoices' items, and of the invoices themselves.
      {"ConfiguracaoEtiquetasItensNotaFiscal", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "", "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 3"},
      {"ConfiguracaoEtiquetasNotaFiscal", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 4"},
      {"ConfiguracaoEtiquetasPedidoCompra", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "", "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 5"},
      // The label layouts of production orders.
      {"ConfiguracaoEtiquetasOrdemProducao", "CONFIGURACAOETIQUETAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "", "CONFIGURACAOETIQUETAS.FK_TIPOETIQUETA = 3"},
      {"LayoutsVendedores", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 27 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"LayoutsCondicaoPagamento", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 14 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"LayoutsOperacaoNota", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 6 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The cost centres' and history texts' own; a group heading's TITULOGRUPO is "S".
      {.Nome = "ClassFinanceira",
       .Tabela = "CLASSFINANCEIRA",
       .CampoCodigo = "CODIGOCLASSIFICACAO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClassFinanceira",
       .ColunasOcultas = {"CLASSFINANCEIRA.TITULOGRUPO"}},
      // Active areas, the inactive one kept shown by key.
      {"AreasAtivas", "AREAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadAreas", "", "AREAS.ATIVO = 'S'"},
      {"RateioAreasEmpresa", "RATEIOAREASEMPRESA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadRateioAreasEmpresa"},
      // The cash desk's apportionment in the settings, without the registration's button.
      {"RateioAreasCaixa", "RATEIOAREASEMPRESA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, ""},
      {"CentroCustoAtivos", "CENTROCUSTO", "CODIGOCENTROCUSTO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadCentroCusto", "", "CENTROCUSTO.ATIVO = 'S'"},
      {"RateioCentroCusto", "RATEIOCENTROCUSTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadRateioCentroCusto"},
      LayoutsDoTipo("LayoutsHistorico", 15),
      LayoutsDoTipo("LayoutsDuplicatas", 60),
      LayoutsDoTipo("LayoutsLotesLctoEstoque", 83),
      LayoutsDoTipo("LayoutsCentroCusto", 17),
      LayoutsDoTipo("LayoutsRateioCentroCusto", 18),
      LayoutsDoTipo("LayoutsAreas", 19),
      LayoutsDoTipo("LayoutsRateioAreas", 20),
      LayoutsDoTipo("LayoutsNivelAreas", 21),
      LayoutsDoTipo("LayoutsBancos", 25),
      LayoutsDoTipo("LayoutsAdmCartao", 16),
      LayoutsDoTipo("LayoutsClassFinanceira", 26),
      {"Historicos", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadHistorico"},
      {"NivelAreas", "NIVELAREAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadNivelAreasEmpresas"},
      // The areas of the level nearest above the level of code :CodigoNivel.
      {"AreasNivelAcima", "AREAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadAreas",
       "AREAS.FK_NIVELAREAS in (select N.PK from NIVELAREAS N where (N.FK_EMPRESAS = :FK_EMPRESAS or"
       " N.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS) and N.CODIGO = (select max(M.CODIGO) from NIVELAREAS M"
       " where (M.FK_EMPRESAS = :FK_EMPRESAS or M.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)"
       " and M.CODIGO < :CodigoNivel))"},
      {"CentroCusto", "CENTROCUSTO", "CODIGOCENTROCUSTO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadCentroCusto"},
      // Outgoing operations, or operations issued on the company's own invoice.
      {"OpNotaSaidaPropria", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "(OPNOTAFISCAL.TIPO = 'S' or OPNOTAFISCAL.EMISSAOEMNOTAPROPRIA = 'S')"},
      {"SeriesNota", "SERIENOTA", "CODSERIENOTA", "DESCRICAO", TEscopoEmpresa::Empresa, ""},
      {"ModeloDocumentoFiscal", "MODELODOCUMENTOFISCAL", "CODIGO", "CODIGO", TEscopoEmpresa::Nenhum, ""},
      {"TipoDocumento", "TIPODOCUMENTO", "CODIGO", "CODIGO", TEscopoEmpresa::Nenhum, ""},
      // The company's print forms of invoices; the series' screen chooses the add button's registration.
      {"ConfiguracaoFormulariosNota", "CONFIGURACAOFORMULARIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa,
       "AbreCadConfiguracaoFormularios", "CONFIGURACAOFORMULARIOS.FK_FINALIDADEFORMULARIO = 4"},
      // Of the series' list (report selection 9).
      {"LayoutsSerieNota", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 9 and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, "
       ":PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"OpNotaSaida", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'S'"},
      // A sales order's type: the outgoing operations but those of finality 4.
      {"TipoPedidoVenda", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_FINALIDADEEMISSAONF is distinct from 4"},
      {.Nome = "GradeProdutosAtivos",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // A purchase requisition's product: the active grid items of the scope's
      // products, found also by barcode, from the first character.
      {.Nome = "GradeProdutosRequisicaoCompra",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 350}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 1},
      // A quotation item's product: the active grid items of the scope's
      // products, found also by barcode, from the third character.
      {.Nome = "GradeProdutosCotacao",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 350},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The grid items of products other than services (type 10).
      {.Nome = "GradeProdutosInsumos",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO is distinct from 10",
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      {"Ferramentas", "FERRAMENTAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadFerramentas"},
      {"Medidas", "MEDIDAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadMedidas"},
      {"OperacoesNotaProduto", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpNotaFiscal"},
      // The layouts the user may print of the report type :FK_SELECTSRELATORIOS.
      {"LayoutsTipoRelatorio", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = :FK_SELECTSRELATORIOS and (select CRESULT from"
       " PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The layouts of group :FK_GRUPOSRELATORIOS and, when :CPORGRADE is 'S', of the
      // product-grade ranking type 116.
      {"LayoutsRankingProdutos", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "(LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS in (select SELECTSRELATORIOS.PK from SELECTSRELATORIOS"
       " where SELECTSRELATORIOS.FK_GRUPOSRELATORIOS = :FK_GRUPOSRELATORIOS) or"
       " (LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS = 116 and cast(:CPORGRADE as varchar(1)) = 'S'))"
       " and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The layouts of the product listings (group 22), those of the grid items' selection 53 only when :CPORGRADE is
      // 'S'.
      {"LayoutsProdutos", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS in (select SELECTSRELATORIOS.PK from SELECTSRELATORIOS where SELECTSRELATORIOS.FK_GRUPOSRELATORIOS = 22) and (LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS <> 53 or cast(:CPORGRADE as varchar(1)) = 'S') and (select CRESULT from PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      {"ProdutosAtivos", "PRODUTOS", "CODIGOPRODUTO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadProdutos",
       "PRODUTOS.ATIVO = 'S'"},
      {"Marcas", "MARCAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadMarcas"},
      {"GrupoProdutos", "GRUPOPRODUTOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadGrupoProdutos"},
      {"TipoComissao", "TIPOCOMISSAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Fornecedores", "ENTIDADES", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadFornecedores",
       "ENTIDADES.FORNECEDOR = 'S'"},
      {"FornecedoresDespesas", "ENTIDADES", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "AbreCadFornecedores",
       "(ENTIDADES.FORNECEDOR = 'S' or ENTIDADES.DESPESA = 'S')"},
      {"CondicaoPagamentoPagar", "CONDICAOPAGAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadCondicaoPagamento", "CONDICAOPAGAMENTO.UTILIZATITULOSPAGAR = 'S'"},
      {"CondicaoPagamento", "CONDICAOPAGAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadCondicaoPagamento"},
      // The entity's address and phone types the list offers from :TIPOMINIMO (2
      // for a company); addresses of types 1 and 2 only.
      {"TipoEnderecoEntidade", "TIPOENDERECO", "CODIGOTIPOENDERECO", "DESCRICAO", TEscopoEmpresa::Nenhum, "", "",
       "TIPOENDERECO.PK between :TIPOMINIMO and 2"},
      {"TipoTelefoneEntidade", "TIPOTELEFONE", "CODIGOTIPOTELEFONE", "DESCRICAO", TEscopoEmpresa::Nenhum, "", "",
       "TIPOTELEFONE.PK >= :TIPOMINIMO"},
      {"OpFisicaEstoque", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque"},
      {"OpFisicaEstoqueSaida", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque", "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S'"},
      {"OpFisicaEstoqueEntrada", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque", "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'E'"},
      // The parameter FK_ESTOQUE gives the stock of the first posting.
      {"OpFisicaEstoqueSaidaDoEstoque", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S' and OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      {"OpFisicaEstoqueEntradaDoEstoque", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO",
       TEscopoEmpresa::Grupo, "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'E' and OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      // The operations of one posting only, into (or out of) the stock :FK_ESTOQUE.
      {"OpFisicaEstoqueEntradaUnica", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'E' and coalesce(OPFISICAESTOQUE.SEGUNDOLANCAMENTO, '') = '' and"
       " OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      {"OpFisicaEstoqueSaidaUnica", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S' and coalesce(OPFISICAESTOQUE.SEGUNDOLANCAMENTO, '') = '' and"
       " OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      // The operations meant for an inventory count whose first posting enters
      // (or leaves) the stock :FK_ESTOQUE; no registration is opened from them.
      {"OpFisicaEstoqueInventarioEntrada", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO",
       TEscopoEmpresa::Grupo, "",
       "OPFISICAESTOQUE.LANCAMENTOINVENTARIO = 'S' and OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'E' and"
       " OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      {"OpFisicaEstoqueInventarioSaida", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO",
       TEscopoEmpresa::Grupo, "",
       "OPFISICAESTOQUE.LANCAMENTOINVENTARIO = 'S' and OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S' and"
       " OPFISICAESTOQUE.FK_ESTOQUELCTO1 = :FK_ESTOQUE"},
      // A stock movement's operation, with its first posting, first stock and
      // the one of its stocks of type 2 or 3 (PKTERCEIROS, none when neither is).
      {.Nome = "OpFisicaEstoqueLancamento",
       .Tabela = "OPFISICAESTOQUE",
       .CampoCodigo = "CODIGOOPFISICAESTOQUE",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadOpFisicaEstoque",
       .ColunasOcultas = {"OPFISICAESTOQUE.PRIMEIROLANCAMENTO", "OPFISICAESTOQUE.FK_ESTOQUELCTO1",
                          "(select first 1 E.PK from ESTOQUE E where E.PK in (OPFISICAESTOQUE.FK_ESTOQUELCTO1,"
                          " OPFISICAESTOQUE.FK_ESTOQUELCTO2) and E.FK_TIPOESTOQUE in (2, 3) order by E.PK)"
                          " as PKTERCEIROS"}},
      // The parameter ENTRADASAIDA ("E" or "S") gives the direction of either posting.
      {"OpFisicaEstoqueNatureza", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "(OPFISICAESTOQUE.PRIMEIROLANCAMENTO = :ENTRADASAIDA or OPFISICAESTOQUE.SEGUNDOLANCAMENTO = :ENTRADASAIDA)"},
      // Without a posting in a stock of type 2 or 3.
      {"OpFisicaEstoqueValorizacao", "OPFISICAESTOQUE", "CODIGOOPFISICAESTOQUE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpFisicaEstoque",
       "not exists (select 1 from ESTOQUE E where E.PK in (OPFISICAESTOQUE.FK_ESTOQUELCTO1, OPFISICAESTOQUE.FK_ESTOQUELCTO2) and E.FK_TIPOESTOQUE in (2, 3))"},
      {"ClassificacoesFiscais", "CLASSIFICACAOFISCALIPI", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadClassificacaoFiscalIPI"},
      {"NaturezasFiscais", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal"},
      // The natures whose code begins with :sPreFixo.
      // The exit natures (CFOP 5, 6 or 7) with whether they count in the totals.
      {.Nome = "NaturezasFiscaisVenda",
       .Tabela = "NATUREZAFISCAL",
       .CampoCodigo = "CODIGONATUREZA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadNaturezaFiscal",
       .Condicao = "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) in ('5', '6', '7')",
       .ColunasOcultas = {"NATUREZAFISCAL.INCORPORANOTOTAL"}},
      {"NaturezasFiscaisPrefixo", "NATUREZAFISCAL", "CODIGONATUREZA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadNaturezaFiscal", "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = :sPreFixo"},
      // The natures of :sPreFixo (any by key) with what an invoice item takes
      // from the nature and its first stock movement.
      {.Nome = "NaturezasFiscaisNota",
       .Tabela = "NATUREZAFISCAL",
       .CampoCodigo = "CODIGONATUREZA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadNaturezaFiscal",
       .CondicaoLista = "substring(NATUREZAFISCAL.CODIGONATUREZA from 1 for 1) = :sPreFixo",
       .ColunasOcultas = {"NATUREZAFISCAL.INCORPORANOTOTAL", "NATUREZAFISCAL.LANCAMATPRIMABENEF",
                          "NATUREZAFISCAL.GERAFINANCEIRO", "NATUREZAFISCAL.FATURAMENTO",
                          "NATUREZAFISCAL.DESTACADADOSFCINF", "OPFISICAESTOQUE.PRIMEIROLANCAMENTO",
                          "OPFISICAESTOQUE.FK_ESTOQUELCTO1"},
       .Juncao = "left outer join OPFISICAESTOQUE on OPFISICAESTOQUE.PK = NATUREZAFISCAL.FK_OPFISICAESTOQUE"},
      // Keyed by the code, which an item keeps as its CEST; NCMDESCRICAO is
      // "NCM - description" for a screen that shows both beside the code.
      {.Nome = "CESTCodigo",
       .Tabela = "CEST",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Colunas = {{"CEST.CODIGO", "Código", 80}, {"CEST.NCM", "NCM", 120}, {"CEST.DESCRICAO", "Descrição", 300}},
       .ColunasOcultas = {"coalesce(CEST.NCM, '') || ' - ' || coalesce(CEST.DESCRICAO, '') as NCMDESCRICAO"},
       .Chave = "CODIGO"},
      // The products' import's NCM by its code, with the reduced classification.
      {.Nome = "NcmPorCodigo",
       .Tabela = "CLASSIFICACAOFISCALIPI",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Colunas = {{"CLASSIFICACAOFISCALIPI.CODIGO", "Código"},
                   {"CLASSIFICACAOFISCALIPI.CLASSFISCALREDUZIDA", "Reduzida"},
                   {"CLASSIFICACAOFISCALIPI.DESCRICAO", "Descrição"}},
       .Chave = "CODIGO"},
      // Keyed by the code, which a line keeps as its NCM.
      {.Nome = "ClassificacoesFiscaisCodigo",
       .Tabela = "CLASSIFICACAOFISCALIPI",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Rotina = "AbreCadClassificacaoFiscalIPI",
       .Chave = "CODIGO"},
      {"SituacaoOrcamento", "SITUACAOORCAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SituacaoPedido", "SITUACAOPEDIDO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The situations an order approval may set: open, to be shipped, cancelled.
      {"SituacaoPedidoAprovacao", "SITUACAOPEDIDO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "SITUACAOPEDIDO.PK <= 3"},
      // The current company's sales orders by number, listed with their customers.
      {.Nome = "PedidosVendaEmpresa",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The current company's sales orders by number with their customers' codes and names.
      {.Nome = "PedidosVendaComissao",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.CODIGO", "Cliente", 60},
                   {"ENTIDADES.NOME", "Nome", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The company's sales orders not cancelled with a delivery still pending, with their net totals.
      {.Nome = "PedidosVendaEntregaPendente",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOVENDA.FK_SITUACAOPEDIDO is distinct from 3 and exists (select 1 from ITENSPEDIDOVENDA I"
                   " join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK"
                   " where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK and E.ENTREGACONFIRMADA = 'N')",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Total Líquido", 100},
                   {"ENTIDADES.NOME", "Cliente", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The company's sales orders not cancelled with a confirmed delivery.
      {.Nome = "PedidosVendaEntregaConfirmada",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOVENDA.FK_SITUACAOPEDIDO is distinct from 3"
                   " and exists (select 1 from ITENSPEDIDOVENDA I join ENTREGAPEDIDOVENDA E"
                   " on E.FK_ITENSPEDIDOVENDA = I.PK where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK"
                   " and E.ENTREGACONFIRMADA = 'S')",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Total", 90},
                   {"ENTIDADES.NOME", "Cliente", 240}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES",
       .MinimoParaSelect = 1},
      // The company's sales orders with an item of the grid product :iFK_GradeProdutos.
      {.Nome = "PedidosVendaDoProduto",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "exists (select 1 from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK"
                   " and I.FK_GRADEPRODUTOS = :iFK_GradeProdutos)",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 260}},
       .ColunasOcultas = {"PEDIDOVENDA.NUMEROPEDIDOCLIENTE"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The items of the sales order :iFK_Pedido of the grid product :iFK_GradeProdutos.
      {.Nome = "ItensPedidoVendaDoProduto",
       .Tabela = "ITENSPEDIDOVENDA",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSPEDIDOVENDA.FK_PEDIDOVENDA = :iFK_Pedido"
                   " and ITENSPEDIDOVENDA.FK_GRADEPRODUTOS = :iFK_GradeProdutos",
       .Colunas = {{"ITENSPEDIDOVENDA.CODIGOITEM", "Item", 50},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"ITENSPEDIDOVENDA.DESCRICAOPRODUTO", "Descrição", 240}},
       .Juncao = "join PEDIDOVENDA on PEDIDOVENDA.PK = ITENSPEDIDOVENDA.FK_PEDIDOVENDA"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSPEDIDOVENDA.FK_GRADEPRODUTOS",
       .TabelaEscopo = "PEDIDOVENDA"},
      // The company's purchase orders with an item of the grid product :iFK_GradeProdutos.
      {.Nome = "PedidosCompraDoProduto",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "exists (select 1 from ITENSPEDIDOCOMPRA I where I.FK_PEDIDOCOMPRA = PEDIDOCOMPRA.PK"
                   " and I.FK_GRADEPRODUTOS = :iFK_GradeProdutos)",
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido", 70},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 260}},
       .ColunasOcultas = {"PEDIDOCOMPRA.PEDIDOFORNECEDOR"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The items of the purchase order :iFK_Pedido of the grid product :iFK_GradeProdutos.
      {.Nome = "ItensPedidoCompraDoProduto",
       .Tabela = "ITENSPEDIDOCOMPRA",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSPEDIDOCOMPRA.FK_PEDIDOCOMPRA = :iFK_Pedido"
                   " and ITENSPEDIDOCOMPRA.FK_GRADEPRODUTOS = :iFK_GradeProdutos",
       .Colunas = {{"ITENSPEDIDOCOMPRA.CODIGOITEM", "Item", 50},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"ITENSPEDIDOCOMPRA.DESCRICAOPRODUTO", "Descrição", 240}},
       .Juncao = "join PEDIDOCOMPRA on PEDIDOCOMPRA.PK = ITENSPEDIDOCOMPRA.FK_PEDIDOCOMPRA"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSPEDIDOCOMPRA.FK_GRADEPRODUTOS",
       .TabelaEscopo = "PEDIDOCOMPRA"},
      // The suppliers of the company or its group, read from the second typed character.
      {.Nome = "FornecedoresEntregaCompra",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .CondicaoLista = "ENTIDADES.FORNECEDOR = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140}},
       .MinimoParaSelect = 2},
      // The current company's active series (any stored one by key).
      {.Nome = "SeriesNotaAtivas",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .CondicaoLista = "SERIENOTA.ATIVO = 'S'"},
      // The current company's sales orders for the order export, read after three typed characters.
      {.Nome = "PedidosVendaExportacao",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES",
       .MinimoParaSelect = 3},
      // The parties of the external-phase orders of the company :iFK_Empresas that no invoice item carries.
      {.Nome = "FornecedoresPedidoFaseExterna",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Condicao = "exists (select 1 from PEDIDOFASEEXTERNA P where P.FK_ENTIDADES = ENTIDADES.PK"
                   " and P.FK_EMPRESAS = :iFK_Empresas and not exists (select 1 from ITENSNOTAFISCALSAIDA I"
                   " where I.FK_PEDIDOFASEEXTERNA = P.PK))",
       .ColunasOcultas = {"ENTIDADES.FK_SITUACAO", "ENTIDADES.FK_TIPOBLOQUEIO"}},
      // The current company's external-phase orders that no invoice item carries.
      {.Nome = "PedidosFaseExternaPendentes",
       .Tabela = "PEDIDOFASEEXTERNA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "OBSERVACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao =
           "not exists (select 1 from ITENSNOTAFISCALSAIDA I where I.FK_PEDIDOFASEEXTERNA = PEDIDOFASEEXTERNA.PK)",
       .Colunas = {{"PEDIDOFASEEXTERNA.CODIGO", "Código", 70},
                   {"PEDIDOFASEEXTERNA.DATAEMISSAO", "Emissão", 80},
                   {"FASESPRODUCAO.DESCRICAO", "Fase", 160},
                   {"ENTIDADES.NOME", "Fornecedor", 260}},
       .ColunasOcultas = {"PEDIDOFASEEXTERNA.FK_ENTIDADES"},
       .Juncao =
           "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOFASEEXTERNA.FK_ENTIDADES"
           " left outer join FASESORDEMPRODUCAO on FASESORDEMPRODUCAO.PK = PEDIDOFASEEXTERNA.FK_FASESORDEMPRODUCAO"
           " left outer join FASESPRODUCAO on FASESPRODUCAO.PK = FASESORDEMPRODUCAO.FK_FASESPRODUCAO"},
      // The current company's external-phase orders by code, with the supplier
      // and contact the print dialog mails to.
      {.Nome = "PedidosFaseExterna",
       .Tabela = "PEDIDOFASEEXTERNA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOFASEEXTERNA.CODIGO", "Código", 70},
                   {"PEDIDOFASEEXTERNA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 300}},
       .ColunasOcultas = {"PEDIDOFASEEXTERNA.FK_ENTIDADES as PKENTIDADE",
                          "PEDIDOFASEEXTERNA.FK_ENTIDADESCONTATO as PKCONTATO"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOFASEEXTERNA.FK_ENTIDADES"},
      // The current company's rentals by code, with their dates and customers.
      {.Nome = "LocacoesNotaLocacao",
       .Tabela = "LOCACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "CONTATO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"LOCACAO.CODIGO", "Código", 70},
                   {"LOCACAO.DATAINICIO", "Início", 80},
                   {"LOCACAO.DATATERMINO", "Término", 80},
                   {"ENTIDADES.NOME", "Cliente", 300}},
       .ColunasOcultas = {"LOCACAO.FK_ENTIDADES"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = LOCACAO.FK_ENTIDADES"},
      // The scope's entities that have a rental, with their block and situation.
      {.Nome = "ClientesLocacao",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "exists (select 1 from LOCACAO L where L.FK_ENTIDADES = ENTIDADES.PK)",
       .ColunasOcultas = {"ENTIDADES.FK_TIPOBLOQUEIO", "ENTIDADES.FK_SITUACAO"}},
      // The current company's quotations by code, listed with their customers.
      {.Nome = "OrcamentosEmpresa",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código", 70},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      // The current company's quotations by code, listed with their customers and situations.
      {.Nome = "OrcamentosSituacao",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código", 70},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 300},
                   {"SITUACAOORCAMENTO.DESCRICAO", "Situação", 120}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"
                 " left outer join SITUACAOORCAMENTO on SITUACAOORCAMENTO.PK = ORCAMENTO.FK_SITUACAOORCAMENTO"},
      // The current company's sales orders by number, listed with their customers and net totals.
      {.Nome = "PedidosVendaTotal",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Cliente", 300},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Total Líquido", 100}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The current company's quotations by code, listed with their customers' short names and totals.
      {.Nome = "OrcamentosEmpresaTotal",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código", 70},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOMEREDUZIDO", "Cliente", 200},
                   {"ORCAMENTO.TOTALPAGAR", "Valor a Pagar", 90}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      // The items of the quotation :IFK_ORCAMENTO by number, with their product codes.
      {.Nome = "ItensDoOrcamento",
       .Tabela = "ITENSORCAMENTO",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSORCAMENTO.FK_ORCAMENTO = :IFK_ORCAMENTO",
       .Colunas = {{"ITENSORCAMENTO.CODIGOITEM", "Item", 50},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Produto", 120},
                   {"ITENSORCAMENTO.DESCRICAOPRODUTO", "Descrição", 300}},
       .Juncao = "join ORCAMENTO on ORCAMENTO.PK = ITENSORCAMENTO.FK_ORCAMENTO"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSORCAMENTO.FK_GRADEPRODUTO",
       .TabelaEscopo = "ORCAMENTO"},
      // The active grid items of the scope's products, found also by barcode and reference.
      {.Nome = "GradeProdutosAtivosVenda",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 100},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição Produto", 350}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The current company's quotations by number.
      {.Nome = "CotacoesEmissao",
       .Tabela = "COTACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "OBSERVACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"COTACAO.CODIGO", "Cotação", 70},
                   {"COTACAO.DATAEMISSAO", "Emissão", 80},
                   {"COTACAO.DATALIMITE", "Limite", 80}}},
      // The current company's purchase orders by number with their suppliers, net totals, contacts and
      // the suppliers' keys.
      {.Nome = "PedidosCompraSituacao",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "PEDIDOFORNECEDOR",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido", 70},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOCOMPRA.TOTALLIQUIDO", "Valor Pedido", 100},
                   {"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Fornecedor", 260}},
       .ColunasOcultas = {"PEDIDOCOMPRA.FK_ENTIDADESCONTATO as PKCONTATO", "ENTIDADES.PK as PKENTIDADE"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The current company's purchase orders by code, listed with their suppliers.
      {.Nome = "PedidosCompraEmpresa",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "PEDIDOFORNECEDOR",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido", 70},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The company's purchase orders an incoming item may deliver to: all but
      // the closed ones (situation 5), with their suppliers.
      {.Nome = "PedidosCompraNotaEntrada",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadPedidoCompra",
       .CondicaoLista = "PEDIDOCOMPRA.FK_SITUACAOPEDIDO is distinct from 5",
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido", 70},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The items of the purchase order :iPkCompra with their quantity, unit,
      // product, variant and production order.
      {.Nome = "ItensPedidoCompraNotaEntrada",
       .Tabela = "ITENSPEDIDOCOMPRA",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSPEDIDOCOMPRA.FK_PEDIDOCOMPRA = :iPkCompra",
       .Colunas = {{"ITENSPEDIDOCOMPRA.CODIGOITEM", "Item", 50},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"ITENSPEDIDOCOMPRA.DESCRICAOPRODUTO", "Descrição", 240},
                   {"ITENSPEDIDOCOMPRA.QUANTIDADE", "Quantidade", 90},
                   {"UNIDADEMEDIDA.CODIGOUNIDADE", "Unidade", 60}},
       .ColunasOcultas = {"ITENSPEDIDOCOMPRA.FK_GRADEPRODUTOS", "ITENSPEDIDOCOMPRA.FK_ORDEMPRODUCAO"},
       .Juncao = "join PEDIDOCOMPRA on PEDIDOCOMPRA.PK = ITENSPEDIDOCOMPRA.FK_PEDIDOCOMPRA"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSPEDIDOCOMPRA.FK_GRADEPRODUTOS"
                 " left outer join UNIDADEMEDIDA on UNIDADEMEDIDA.PK = ITENSPEDIDOCOMPRA.FK_UNIDADEMEDIDA",
       .TabelaEscopo = "PEDIDOCOMPRA"},
      // An incoming invoice's suppliers, or its customers when :sClienteFornecedor
      // (the operation's) is 'C', with their situation.
      {.Nome = "FornecedoresNotaEntrada",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadFornecedores",
       .CondicaoLista =
           "iif(cast(:sClienteFornecedor as varchar(1)) = 'C', ENTIDADES.CLIENTE, ENTIDADES.FORNECEDOR) = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140},
                   {"ENTIDADES.CNPJ", "CNPJ", 120}},
       .ColunasOcultas = {"ENTIDADES.CPF", "ENTIDADES.FK_SITUACAO"}},
      {"OpNotaEntrada", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'E'"},
      // A purchase order's operations: of entry, not a return.
      {"OpPedidoCompra", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'E' and OPNOTAFISCAL.FK_FINALIDADEEMISSAONF is distinct from 4"},
      // The suppliers with approved price rows (status 5, an approved quantity)
      // in the company's quotations that no order not cancelled holds yet; the
      // company's key is read with the group's.
      {.Nome = "FornecedoresCotacaoAprovada",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADES.FORNECEDOR = 'S' and exists(select 1 from FORNECEDORCOTACAO F"
                   " join COTACAO C on C.PK = F.FK_COTACAO"
                   " join ITENSFORNECEDORCOTACAO P on P.FK_FORNECEDORCOTACAO = F.PK"
                   " where F.FK_ENTIDADES = ENTIDADES.PK and C.FK_EMPRESAS = :FK_EMPRESAS"
                   " and P.FK_STATUSCOTACAO = 5 and coalesce(P.QUANTIDADEAPROVADA, 0) <> 0"
                   " and not exists(select 1 from ITENSPEDIDOCOMPRA IP join PEDIDOCOMPRA PC on PC.PK = IP.FK_PEDIDOCOMPRA"
                   " where IP.FK_ITENSFORNECEDORCOTACAO = P.PK and PC.FK_SITUACAOPEDIDO is distinct from 3))",
       .LinhasDaEmpresaNoGrupo = true},
      // The company's purchase orders whose costs may set sale prices: open,
      // to ship, invoiced or partly invoiced, or closed (situations 1, 2, 5, 6, 7).
      {.Nome = "PedidosCompraMarkup",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "PEDIDOFORNECEDOR",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOCOMPRA.FK_SITUACAOPEDIDO in (1, 2, 5, 6, 7)",
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido", 70},
                   {"PEDIDOCOMPRA.PEDIDOFORNECEDOR", "Pedido Fornecedor", 110},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The suppliers asked in the company's quotation :iFK_Cotacao; the
      // company's key is read with the group's.
      {.Nome = "FornecedoresDaCotacao",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "exists(select 1 from FORNECEDORCOTACAO F join COTACAO C on C.PK = F.FK_COTACAO"
                   " where F.FK_ENTIDADES = ENTIDADES.PK and F.FK_COTACAO = :iFK_Cotacao"
                   " and C.FK_EMPRESAS = :FK_EMPRESAS)",
       .LinhasDaEmpresaNoGrupo = true},
      // The contacts of the supplier :FK_ENTIDADES with their functions.
      {.Nome = "ContatosFornecedorFuncao",
       .Tabela = "ENTIDADESCONTATO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADESCONTATO.FK_ENTIDADES = :FK_ENTIDADES",
       .Colunas = {{"ENTIDADESCONTATO.CODIGO", "Código", 60},
                   {"ENTIDADESCONTATO.NOME", "Nome", 250},
                   {"ENTIDADESCONTATO.FUNCAO", "Função", 150}},
       .Juncao = "join ENTIDADES on ENTIDADES.PK = ENTIDADESCONTATO.FK_ENTIDADES",
       .TabelaEscopo = "ENTIDADES"},
      // The statuses a supplier's answer gives an offer: awaiting, quoted, not quoted.
      {.Nome = "StatusCotacaoLancamento",
       .Tabela = "STATUSCOTACAO",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "STATUSCOTACAO.PK in (2, 3, 4)"},
      // The company's quotations for their approval, with the count of their
      // offers received and not decided (status 3).
      {.Nome = "CotacoesAprovacao",
       .Tabela = "COTACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "OBSERVACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"COTACAO.CODIGO", "Código", 70},
                   {"COTACAO.DATAEMISSAO", "Emissão", 80},
                   {"COTACAO.OBSERVACAO", "Observação", 300}},
       .ColunasOcultas = {"(select count(*) from ITENSFORNECEDORCOTACAO P join ITENSCOTACAO I on I.PK = P.FK_ITENSCOTACAO"
                          " where I.FK_COTACAO = COTACAO.PK and P.FK_STATUSCOTACAO = 3) as TOTALNAOAPROVADOS"}},
      // The company's sales orders open or to ship (situations 1 and 2) with
      // a bought input of a quoted item that no purchase order item holds.
      {.Nome = "PedidosVendaInsumosComprar",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "NUMEROPEDIDOCLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOVENDA.FK_SITUACAOPEDIDO in (1, 2) and exists(select 1 from ITENSPEDIDOVENDA IPV"
                   " join ITENSORCAMITENSPEDVENDA L on L.FK_ITENSPEDIDOVENDA = IPV.PK"
                   " join CUSTOITEMORCAMENTO CI on CI.FK_ITENSORCAMENTO = L.FK_ITENSORCAMENTO"
                   " join COMPOSICAOITEMORCAMENTO C on C.FK_CUSTOITEMORCAMENTO = CI.PK"
                   " where IPV.FK_PEDIDOVENDA = PEDIDOVENDA.PK and C.GERAORDEMPRODUCAO = 'N'"
                   " and not exists(select 1 from ITENSPEDIDOCOMPRA IPC where IPC.FK_COMPOSICAOITEMORCAMENTO = C.PK))",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.NUMEROPEDIDOCLIENTE", "Pedido Cliente", 90},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Nome Cliente", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // Entry operations of goods (not of services) of an order's issue (purpose 1).
      {"OpPedidoCompraInsumos", "OPNOTAFISCAL", "CODIGOOPNOTA", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadOpNotaFiscal",
       "OPNOTAFISCAL.TIPO = 'E' and OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA is distinct from 2"
       " and OPNOTAFISCAL.FK_FINALIDADEEMISSAONF = 1"},
      // A purchase order's suppliers, found by name or CNPJ/CPF from two characters.
      {.Nome = "FornecedoresPedidoCompra",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadFornecedores",
       .Condicao = "ENTIDADES.FORNECEDOR = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140},
                   {"ENTIDADES.CNPJ", "CNPJ", 120}},
       .ColunasOcultas = {"ENTIDADES.CPF", "ENTIDADES.FK_SITUACAO", "ENTIDADES.SIMPLESNACIONAL"},
       .MinimoParaSelect = 2},
      {"MotivosCancelamentoVenda", "MOTIVOCANCELAMENTOVENDA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadMotivoCancelamentoVenda"},
      {"TiposOrcamento", "TIPOORCAMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadTipoOrcamento"},
      {"MensagensPadrao", "MENSAGEMPADRAO", "CODIGOMENSAGEM", "DESCRICAOREDUZIDA", TEscopoEmpresa::Grupo,
       "AbreCadMensagemPadrao"},
      {"OrigemMercadoria", "ORIGEMMERCADORIA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SituacaoTributariaIcms", "SITUACAOTRIBUTARIAICMS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // Keyed by the CSOSN code, which an item keeps.
      {.Nome = "SituacaoTributariaSimples",
       .Tabela = "SITUACAOTRIBUTARIASIMPLES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Chave = "CODIGO"},
      {"SituacaoTributariaIpi", "SITUACAOTRIBUTARIAIPI", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SituacaoTributariaPisCofins", "SITUACAOTRIBUTARIAPISCOFINS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The situations of an incoming item: those of credits and entries, from key 50.
      {"SituacaoTributariaPisCofinsEntrada", "SITUACAOTRIBUTARIAPISCOFINS", "CODIGO", "DESCRICAO",
       TEscopoEmpresa::Nenhum, "", "SITUACAOTRIBUTARIAPISCOFINS.PK >= 50"},
      {"EnquadramentoIpi", "ENQUADRAMENTOIPI", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoCalculoPisCofins", "TIPOCALCULOPISCOFINS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // Fiscal messages (kind 3), and the messages of a nature (any other kind).
      {"MensagemFiscal", "MENSAGEMPADRAO", "CODIGOMENSAGEM", "DESCRICAOREDUZIDA", TEscopoEmpresa::Grupo,
       "AbreCadMensagemPadrao", "MENSAGEMPADRAO.FK_TIPOMENSAGEM = 3"},
      // Of the invoices' text (type 1).
      {"MensagemNotaFiscal", "MENSAGEMPADRAO", "CODIGOMENSAGEM", "DESCRICAOREDUZIDA", TEscopoEmpresa::Grupo,
       "AbreCadMensagemPadrao", "MENSAGEMPADRAO.FK_TIPOMENSAGEM = 1"},
      // Of the invoices' calculated text (type 2).
      {"MensagemCalculadaNota", "MENSAGEMPADRAO", "CODIGOMENSAGEM", "DESCRICAOREDUZIDA", TEscopoEmpresa::Grupo,
       "AbreCadMensagemPadrao", "MENSAGEMPADRAO.FK_TIPOMENSAGEM = 2"},
      {"MensagemNatureza", "MENSAGEMPADRAO", "CODIGOMENSAGEM", "DESCRICAOREDUZIDA", TEscopoEmpresa::Grupo,
       "AbreCadMensagemPadrao", "MENSAGEMPADRAO.FK_TIPOMENSAGEM is distinct from 3"},
      // Series by the code of their document model.
      {"SerieNotaProdutos", "SERIENOTA", "CODSERIENOTA", "DESCRICAO", TEscopoEmpresa::Empresa, "AbreCadSerieNota",
       "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
       " in ('01', '55')"},
      // The active ones of them for an outgoing invoice (any by key).
      {.Nome = "SerieNotaProdutosAtiva",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                   " in ('01', '55')",
       .CondicaoLista = "SERIENOTA.ATIVO = 'S'"},
      // The series of the invoice a complementary invoice completes, with the
      // model's code the reference to it takes.
      {.Nome = "SerieNotaOrigem",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Colunas = {{"SERIENOTA.CODSERIENOTA", "Código", 60},
                   {"SERIENOTA.DESCRICAO", "Descrição", 200},
                   {"SERIENOTA.SEQUENCIAL", "Sequencial", 70},
                   {"SERIENOTA.SERIENOTAFISCAL", "Série", 50}},
       .ColunasOcultas = {"MODELODOCUMENTOFISCAL.CODIGO as CODIGOMODELODF"},
       .Juncao =
           "left outer join MODELODOCUMENTOFISCAL on MODELODOCUMENTOFISCAL.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL"},
      // The transmitted invoices of series :iFK_SerieNota and customer
      // :iFK_Entidades that a complementary invoice may complete (any by key).
      {.Nome = "NotaOrigemComplementar",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .CondicaoLista =
           "NOTAFISCALSAIDA.FK_SERIENOTA = :iFK_SerieNota and NOTAFISCALSAIDA.FK_ENTIDADES = :iFK_Entidades"
           " and NOTAFISCALSAIDA.STATUSNOTA = 'T'",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Código Nota", 80},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.CODIGO", "Código Cliente", 80},
                   {"ENTIDADES.NOME", "Cliente", 220}},
       .ColunasOcultas = {"NOTAFISCALSAIDA.TOTALNOTASAIDA", "NOTAFISCALSAIDA.CHAVENFE", "NOTAFISCALSAIDA.FK_SERIENOTA",
                          "NOTAFISCALSAIDA.FK_ENTIDADES"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES"},
      // A service invoice's series: the company's active ones of models 22, 998 and 999, with the model's code.
      {.Nome = "SerieNotaServicoAtiva",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                   " in ('22', '998', '999')",
       .CondicaoLista = "SERIENOTA.ATIVO = 'S'",
       .ColunasOcultas = {"SERIENOTA.SEQUENCIAL", "SERIENOTA.SERIERPS",
                          "MODELODOCUMENTOFISCAL.CODIGO as CODIGOMODELODF"},
       .Juncao =
           "left outer join MODELODOCUMENTOFISCAL on MODELODOCUMENTOFISCAL.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL"},
      // A service invoice item's service: the active grid items of the scope's service products that the
      // operation :FK_OPNOTAFISCAL may sell or that no operation restricts.
      {.Nome = "GradeProdutosNotaServico",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and PRODUTOS.FK_TIPOPRODUTO = 10 and"
                   " (exists (select 1 from PRODUTOSPOROPNOTA O where O.FK_PRODUTOS = PRODUTOS.PK and"
                   " O.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)) or not exists (select 1 from PRODUTOSPOROPNOTA O"
                   " where O.FK_PRODUTOS = PRODUTOS.PK and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.DESCRICAO", "GRADEPRODUTO.FK_PRODUTOS"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // An RPS series of the company: model 999.
      {"SerieRPS", "SERIENOTA", "CODSERIENOTA", "DESCRICAO", TEscopoEmpresa::Empresa, "AbreCadSerieNota",
       "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL) = '999'"},
      // The company's service invoice series, active or not: models 22, 998 and 999.
      {.Nome = "SeriesNotaServico",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                   " in ('22', '998', '999')",
       .Colunas = {{"SERIENOTA.CODSERIENOTA", "Código", 60},
                   {"SERIENOTA.DESCRICAO", "Descrição", 200},
                   {"SERIENOTA.ATIVO", "Ativo", 40},
                   {"SERIENOTA.ESPECIE", "Espécie", 60}}},
      {"SerieNotaServicos", "SERIENOTA", "CODSERIENOTA", "DESCRICAO", TEscopoEmpresa::Empresa, "AbreCadSerieNota",
       "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
       " in ('998', '999')"},
      {"SerieMDFe", "SERIENOTA", "CODSERIENOTA", "DESCRICAO", TEscopoEmpresa::Empresa, "AbreCadSerieNota",
       "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL) = '58'"},
      // The account with its bank, agency and agency name.
      {"ContasCorrentesBanco", "V_CONTACORRENTEBANCO", "CONTACORRENTE", "BANCOAGENCIA", TEscopoEmpresa::Empresa, ""},
      // The account with the bank's code, the agency's code and the account beside it.
      {"ContasCorrentesTitulo", "V_CONTACORRENTETITULO", "CONTACORRENTE", "TEXTOCONTA", TEscopoEmpresa::Empresa, ""},
      // The active accounts with an active portfolio.
      {"ContasCorrentesComCarteira", "V_CONTACORRENTETITULO", "CONTACORRENTE", "TEXTOCONTA", TEscopoEmpresa::Empresa,
       "",
       "(select C.ATIVO from CONTACORRENTE C where C.PK = V_CONTACORRENTETITULO.PK) = 'S' and exists (select 1"
       " from CARTEIRASCONTACORRENTE K where K.FK_CONTACORRENTE = V_CONTACORRENTETITULO.PK and K.ATIVO = 'S')"},
      // The active portfolios of the account :iPkContaCorrente.
      {.Nome = "CarteirasAtivasDaConta",
       .Tabela = "CARTEIRASCONTACORRENTE",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "MENSAGEMBOLETO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "CARTEIRASCONTACORRENTE.FK_CONTACORRENTE = :iPkContaCorrente and CARTEIRASCONTACORRENTE.ATIVO = 'S'",
       .Juncao = "join CONTACORRENTE on CONTACORRENTE.PK = CARTEIRASCONTACORRENTE.FK_CONTACORRENTE",
       .TabelaEscopo = "CONTACORRENTE"},
      // The installments of the company's titles of the side :sPagarReceber still open, returned from
      // discount or collection, protested or partly settled.
      {.Nome = "ParcelasEmManutencao",
       .Tabela = "PARCPAGARRECEBER",
       .CampoCodigo = "DOCUMENTOPARCELA",
       .CampoDescricao = "NUMERODOCUMENTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "TITULOPAGARRECEBER.PAGARRECEBER = :sPagarReceber and (select S.FK_STATUS from"
                   " PROC_STATUSATUALPARCTITULO(PARCPAGARRECEBER.PK) S) in (1, 3, 5, 6, 10)",
       .Colunas = {{"PARCPAGARRECEBER.DOCUMENTOPARCELA", "Título", 90},
                   {"PARCPAGARRECEBER.DATAVENCIMENTO", "Vencimento", 80},
                   {"PARCPAGARRECEBER.VALORTOTAL", "Valor", 90},
                   {"ENTIDADES.NOME", "Nome", 260}},
       .Juncao = "join TITULOPAGARRECEBER on TITULOPAGARRECEBER.PK = PARCPAGARRECEBER.FK_TITULOPAGARRECEBER"
                 " left outer join ENTIDADES on ENTIDADES.PK = TITULOPAGARRECEBER.FK_ENTIDADES",
       .TabelaEscopo = "TITULOPAGARRECEBER"},
      // The settlement of receivables: the payment types it takes, the company's
      // active accounts with agency and bank, the card administrators of the scope
      // that take credit (:sCartao 'C') or debit ('D') cards, the company's sales
      // returns with a balance, and the cheque issuers (the entities not expenses).
      {"TiposPagamentoBaixa", "TIPOPAGAMENTORECEBIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOPAGAMENTORECEBIMENTO.USANABAIXAPAGAR = 'S'"},
      // The payment kinds offered at the cash desk; any kind shown by its key
      // (a condition's boleto or pending kind on its installments).
      {.Nome = "TiposPagamentoCaixa",
       .Tabela = "TIPOPAGAMENTORECEBIMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .CondicaoLista = "TIPOPAGAMENTORECEBIMENTO.USANOCAIXA = 'S'"},
      {.Nome = "ContasCorrentesAtivas",
       .Tabela = "CONTACORRENTE",
       .CampoCodigo = "CONTACORRENTE",
       .CampoDescricao = "CONTACORRENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "CONTACORRENTE.ATIVO = 'S'",
       .Colunas = {{"CONTACORRENTE.CONTACORRENTE", "Conta", 100},
                   {"AGENCIAS.CODIGOAGENCIA", "Agência", 70},
                   {"AGENCIAS.NOMEAGENCIA", "Nome Agência", 200},
                   {"BANCOS.CODIGOBANCO", "Banco", 60}},
       .ColunasOcultas = {"BANCOS.DESCRICAO as DESCRICAOBANCO"},
       .Juncao = "left outer join AGENCIAS on AGENCIAS.PK = CONTACORRENTE.FK_AGENCIAS"
                 " left outer join BANCOS on BANCOS.PK = AGENCIAS.FK_BANCOS"},
      {"AdmCartao", "ADMCARTAOCREDITO", "CODADMCARTAO", "NOME", TEscopoEmpresa::Grupo, "AbreCadAdmCartaoCredito"},
      {"AdmCartaoBaixa", "ADMCARTAOCREDITO", "CODADMCARTAO", "NOME", TEscopoEmpresa::Grupo, "",
       "(case cast(:sCartao as varchar(1)) when 'C' then ADMCARTAOCREDITO.CARTAOCREDITO"
       " else ADMCARTAOCREDITO.CARTAODEBITO end) = 'S'"},
      {.Nome = "DevolucoesComSaldo",
       .Tabela = "DEVOLUCAOVENDA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "IDENTIFICACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "DEVOLUCAOVENDA.SALDO > 0 and DEVOLUCAOVENDA.CANCELADO = 'N'",
       .Colunas = {{"DEVOLUCAOVENDA.CODIGO", "Código", 60},
                   {"DEVOLUCAOVENDA.DATA", "Data", 80},
                   {"DEVOLUCAOVENDA.IDENTIFICACAO", "Identificação", 200},
                   {"DEVOLUCAOVENDA.SALDO", "Saldo", 90}}},
      {"EmitentesCheque", "ENTIDADES", "CODIGO", "NOME", TEscopoEmpresa::Grupo, "",
       "coalesce(ENTIDADES.DESPESA, 'N') <> 'S'"},
      // The wallets of the bank account :FK_CONTACORRENTE.
      {.Nome = "CarteirasDaConta",
       .Tabela = "CARTEIRASCONTACORRENTE",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "MENSAGEMBOLETO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "CARTEIRASCONTACORRENTE.FK_CONTACORRENTE = :FK_CONTACORRENTE",
       .Juncao = "join CONTACORRENTE on CONTACORRENTE.PK = CARTEIRASCONTACORRENTE.FK_CONTACORRENTE",
       .TabelaEscopo = "CONTACORRENTE"},
      {"HistoricosEmpresa", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Empresa, "AbreCadHistorico"},
      {"HistoricosReceber", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadHistorico",
       "HISTORICO.UTILIZACONTASRECEBER = 'S'"},
      {"HistoricosPagar", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadHistorico",
       "HISTORICO.UTILIZACONTASPAGAR = 'S'"},
      // The history texts of cash entries, of the company or its group.
      {"HistoricosCaixa", "HISTORICO", "CODIGOHISTORICO", "DESCRICAO", TEscopoEmpresa::Grupo, "",
       "HISTORICO.UTILIZALANCAMENTOCAIXA = 'S'"},
      {"IntegradorMarketplace", "INTEGRADORMARKETPLACE", "CODIGO", "DESCRICAO", TEscopoEmpresa::Empresa,
       "AbreCadIntegradorMarketplace"},
      {"ConfigExportacaoProdutos", "CONFIGEXPORTACAOPRODUTOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigExportacaoProdutos"},
      {"FormulasPrecoVenda", "FORMULAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadFormulas",
       "FORMULAS.FK_FINALIDADEFORMULA = 1"},
      {"TipoCalculoIcms", "TIPOCALCULOICMS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The values of the dynamic field types 1, 2 and 3 (the order's extra data).
      {"ValoresTipoCampoDinamico1", "VALORESTIPOCAMPODINAMICO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "VALORESTIPOCAMPODINAMICO.FK_TIPOCAMPODINAMICO = 1"},
      {"ValoresTipoCampoDinamico2", "VALORESTIPOCAMPODINAMICO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "VALORESTIPOCAMPODINAMICO.FK_TIPOCAMPODINAMICO = 2"},
      {"ValoresTipoCampoDinamico3", "VALORESTIPOCAMPODINAMICO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "VALORESTIPOCAMPODINAMICO.FK_TIPOCAMPODINAMICO = 3"},
      // The table has its code only.
      {"TipoContribuinteIPI", "TIPOCONTRIBUINTEIPI", "CODIGO", "CODIGO", TEscopoEmpresa::Nenhum, ""},
      // Active items of products of the company or group (:FK_EMPRESAS, :FK_GRUPOEMPRESAS
      // filled by the caller), services (type 10) or the others.
      {"GradeProdutoDevolucao", "GRADEPRODUTO", "CODIGOPRODUTO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadProdutos",
       "GRADEPRODUTO.ATIVO = 'S' and exists (select 1 from PRODUTOS P where P.PK = GRADEPRODUTO.FK_PRODUTOS and"
       " P.FK_TIPOPRODUTO is distinct from 10 and (P.FK_EMPRESAS = :FK_EMPRESAS or"
       " P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS))"},
      // The active sellers of the scope with their commission and its type.
      {.Nome = "VendedoresAtivos",
       .Tabela = "VENDEDOR",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadVendedores",
       .Condicao = "VENDEDOR.ATIVO = 'S'",
       .Colunas = {{"VENDEDOR.CODIGO", "Código", 70},
                   {"VENDEDOR.NOME", "Nome", 250},
                   {"VENDEDOR.PERCENTUALCOMISSAO", "% Comissão", 80},
                   {"TIPOCOMISSAO.DESCRICAO", "Tipo Comissão", 150}},
       .Juncao = "left join TIPOCOMISSAO on TIPOCOMISSAO.PK = VENDEDOR.FK_TIPOCOMISSAO"},
      // The active sellers of the scope, any stored one by key, with what a
      // commission line reads of the seller.
      {.Nome = "VendedoresComissao",
       .Tabela = "VENDEDOR",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadVendedores",
       .CondicaoLista = "VENDEDOR.ATIVO = 'S'",
       .Colunas = {{"VENDEDOR.CODIGO", "Código", 70},
                   {"VENDEDOR.NOME", "Nome", 250},
                   {"VENDEDOR.PERCENTUALCOMISSAO", "% Comissão", 80},
                   {"TIPOCOMISSAO.DESCRICAO", "Tipo Comissão", 150}},
       .ColunasOcultas = {"VENDEDOR.SOMAPERCCOMISSAOPRODUTO", "VENDEDOR.FK_TIPOCOMISSAO"},
       .Juncao = "left join TIPOCOMISSAO on TIPOCOMISSAO.PK = VENDEDOR.FK_TIPOCOMISSAO"},
      // The express order's customers of the scope by code, trade name, name, CNPJ or CPF.
      {.Nome = "ClientesPedidoExpresso",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 70},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 150},
                   {"ENTIDADES.NOME", "Nome", 300},
                   {"ENTIDADES.CNPJ", "CNPJ", 130},
                   {"ENTIDADES.CPF", "CPF", 110}},
       .MinimoParaSelect = 2},
      // The customers of the scope with the city and state of their main address.
      // The counter sale's customers of the scope, with whether each is a final consumer.
      {.Nome = "ClientesCaixa",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 70}, {"ENTIDADES.NOME", "Nome", 300}},
       .ColunasOcultas = {"CLIENTES.CONSUMIDORFINAL"},
       .Juncao = "left join CLIENTES on CLIENTES.FK_ENTIDADES = ENTIDADES.PK"},
      {.Nome = "ClientesCidadeUF",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 70},
                   {"ENTIDADES.NOME", "Nome", 300},
                   {"(select first 1 X.CIDADE from ENTIDADESENDERECOS X where X.FK_ENTIDADES = ENTIDADES.PK"
                    " order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK)",
                    "Cidade", 150},
                   {"(select first 1 S.SIGLAESTADOS from ENTIDADESENDERECOS X join ESTADOS S on S.PK = X.FK_ESTADOS"
                    " where X.FK_ENTIDADES = ENTIDADES.PK"
                    " order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK)",
                    "UF", 30}}},
      // The customers of the scope by code, trade name, name, CNPJ or CPF, with the
      // city and state of their first billing or main address; any stored one by key.
      {.Nome = "ClientesPrazoEntrega",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .CondicaoLista = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 70},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140},
                   {"ENTIDADES.NOME", "Nome", 260},
                   {"(select first 1 X.CIDADE from ENTIDADESENDERECOS X where X.FK_ENTIDADES = ENTIDADES.PK"
                    " order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK)",
                    "Cidade", 140},
                   {"(select first 1 S.SIGLAESTADOS from ENTIDADESENDERECOS X join ESTADOS S on S.PK = X.FK_ESTADOS"
                    " where X.FK_ENTIDADES = ENTIDADES.PK"
                    " order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK)",
                    "UF", 30},
                   {"ENTIDADES.CNPJ", "CNPJ", 130},
                   {"ENTIDADES.CPF", "CPF", 110}},
       .MinimoParaSelect = 2},
      // The customers of the scope, found also by CNPJ and CPF.
      {.Nome = "ClientesDevolucaoVenda",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 70},
                   {"ENTIDADES.NOME", "Nome", 300},
                   {"ENTIDADES.CNPJ", "CNPJ", 130},
                   {"ENTIDADES.CPF", "CPF", 110}},
       .MinimoParaSelect = 2},
      // The grid items of the scope's products, found also by barcode.
      {.Nome = "GradeProdutosDevolucaoVenda",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código", 150},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 350},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The active grid items of the scope's products that keep stock, services left out.
      {"GradeProdutosEstoque", "GRADEPRODUTO", "CODIGOPRODUTO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadProdutos",
       "GRADEPRODUTO.ATIVO = 'S' and exists (select 1 from PRODUTOS P where P.PK = GRADEPRODUTO.FK_PRODUTOS and P.FK_TIPOPRODUTO is distinct from 10 and P.CONTROLAESTOQUE = 'S' and (P.FK_EMPRESAS = :FK_EMPRESAS or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS))"},
      // The product of a lot or of a serial number: the grid items of the
      // scope's products under lot (serial number) control, services left out.
      {.Nome = "GradeProdutosLote",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO is distinct from 10 and PRODUTOS.CONTROLALOTEPRODUTO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 100},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      {.Nome = "GradeProdutosNumeroSerie",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO is distinct from 10 and PRODUTOS.CONTROLANUMEROSERIE = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 100},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // A stock movement's product: the grid items of the scope's products that
      // keep stock, services left out, found also by barcode; with the units and
      // the lot and serial controls of the product.
      {.Nome = "GradeProdutosLancamento",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO is distinct from 10 and PRODUTOS.CONTROLAESTOQUE = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 100},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS", "PRODUTOS.FK_UNIDADECOMPRA", "PRODUTOS.FK_UNIDADESAIDA",
                          "PRODUTOS.CONTROLALOTEPRODUTO", "PRODUTOS.CONTROLANUMEROSERIE"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      {"ServicosLocacao", "GRADEPRODUTO", "CODIGOPRODUTO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadProdutos",
       "GRADEPRODUTO.ATIVO = 'S' and exists (select 1 from PRODUTOS P where P.PK = GRADEPRODUTO.FK_PRODUTOS and"
       " P.FK_TIPOPRODUTO = 10 and (P.FK_EMPRESAS = :FK_EMPRESAS or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS))"},
      // The products a sales item's breakdown row may take: the item's own grid item
      // :iPkGradeProduto and the grid items registered as possible inputs of its product :iFK_Produtos.
      {.Nome = "GradeProdutosDesmembro",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "(GRADEPRODUTO.PK = :iPkGradeProduto or exists (select 1 from INSUMOSPOSSIVEISBENEFICIAMENTO I"
                   " where I.FK_GRADEPRODUTO = GRADEPRODUTO.PK and I.FK_PRODUTOS = :iFK_Produtos))",
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The active grid items of the scope's products that the order type :FK_OPNOTAFISCAL may sell
      // (PRODUTOSPOROPNOTA of the company or group) or that no type restricts, of the brand
      // :iFK_Marcas (0: any).
      {.Nome = "GradeProdutosPedido",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and (:iFK_Marcas = 0 or PRODUTOS.FK_MARCAS = :iFK_Marcas) and"
                   " (exists (select 1 from PRODUTOSPOROPNOTA O where O.FK_PRODUTOS = PRODUTOS.PK and"
                   " O.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)) or not exists (select 1 from PRODUTOSPOROPNOTA O"
                   " where O.FK_PRODUTOS = PRODUTOS.PK and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 80},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400},
                   {"PRODUTOS.QTDEEMBALAGEM", "Qtd.Emb.", 50}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The incoming invoice item's products: the active grid items of the scope's products the operation
      // :FK_OPNOTAFISCAL is linked to or that no operation restricts, with the stock control, lot and
      // serial flags and the stock unit.
      {.Nome = "GradeProdutosNotaEntrada",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and (exists (select 1 from PRODUTOSPOROPNOTA O where"
                   " O.FK_PRODUTOS = PRODUTOS.PK and O.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and"
                   " (O.FK_EMPRESAS = :FK_EMPRESAS or O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)) or not exists"
                   " (select 1 from PRODUTOSPOROPNOTA O where O.FK_PRODUTOS = PRODUTOS.PK and"
                   " (O.FK_EMPRESAS = :FK_EMPRESAS or O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 80},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS", "PRODUTOS.CONTROLAESTOQUE", "PRODUTOS.CONTROLALOTEPRODUTO",
                          "PRODUTOS.CONTROLANUMEROSERIE", "PRODUTOS.FK_UNIDADEESTOQUE", "UNIDADEMEDIDA.CODIGOUNIDADE"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"
                 " left outer join UNIDADEMEDIDA on UNIDADEMEDIDA.PK = PRODUTOS.FK_UNIDADEESTOQUE",
       .TabelaEscopo = "PRODUTOS"},
      // The counter sale's products: the active grid items of the scope's products that the store's
      // sale operation :FK_OPNOTAFISCAL may sell or that no operation restricts, found by barcode too.
      {.Nome = "GradeProdutosCaixa",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and"
                   " (exists (select 1 from PRODUTOSPOROPNOTA O where O.FK_PRODUTOS = PRODUTOS.PK and"
                   " O.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)) or not exists (select 1 from PRODUTOSPOROPNOTA O"
                   " where O.FK_PRODUTOS = PRODUTOS.PK and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código de Barra", 110},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"PRODUTOS.FK_TIPOPRODUTO", "PRODUTOS.QTDEEMBALAGEM", "PRODUTOS.FK_UNIDADEEMBALAGEM"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The invoice item's products: the active grid items of the scope's products; on an invoice of
      // finality :iFK_FinalidadeEmissaoNF 1 those the operation :FK_OPNOTAFISCAL may sell or that no
      // operation restricts; with the stock unit, the customer :iFK_Entidades's own code and the earlier ST
      // of the company :iFK_Empresa.
      {.Nome = "GradeProdutosNotaSaida",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and (:iFK_FinalidadeEmissaoNF <> 1 or"
                   " exists (select 1 from PRODUTOSPOROPNOTA O where O.FK_PRODUTOS = PRODUTOS.PK and"
                   " O.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)) or not exists (select 1 from PRODUTOSPOROPNOTA O"
                   " where O.FK_PRODUTOS = PRODUTOS.PK and (O.FK_EMPRESAS = :FK_EMPRESAS or"
                   " O.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 80},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400},
                   {"PRODUTOS.QTDEEMBALAGEM", "Qtd.Emb.", 50}},
       .ColunasOcultas = {"GRADEPRODUTO.DESCRICAO", "GRADEPRODUTO.FK_PRODUTOS", "PRODUTOS.FK_UNIDADEESTOQUE",
                          "PRODUTOS.FK_MARCAS", "PRODUTOS.CONTROLAESTOQUE", "PRODUTOS.CONTROLALOTEPRODUTO",
                          "PRODUTOS.CONTROLANUMEROSERIE", "PRODUTOS.MINIMOPARAPRODUCAO",
                          "PRODUTOS.FK_TIPODETALHAMENTOPRODUTO", "PRODUTOS.FK_UNIDADEEMBALAGEM",
                          "PRODUTOS.FK_UNIDADESAIDA", "UNIDADEMEDIDA.CODIGOUNIDADE",
                          "(select first 1 CP.CODIGOPRODUTOCLIENTE from CLIENTEPRODUTO CP where"
                          " CP.FK_PRODUTOS = PRODUTOS.PK and CP.FK_ENTIDADES = :iFK_Entidades order by CP.PK)"
                          " as CODIGOPRODUTOCLIENTE",
                          // Quoted, so that the description swap of the shown column leaves it.
                          "\"GRADEPRODUTO\".DESCRICAOALTERNATIVA as DESCRICAOITEM",
                          "DADOSPRODUTOEMPRESA.BASEICMSSTANTERIOR", "DADOSPRODUTOEMPRESA.PERCICMSSTANTERIOR",
                          "DADOSPRODUTOEMPRESA.VALORICMSSTANTERIOR", "DADOSPRODUTOEMPRESA.BASEFCPSTANTERIOR",
                          "DADOSPRODUTOEMPRESA.PERCFCPSTANTERIOR", "DADOSPRODUTOEMPRESA.VALORFCPSTANTERIOR",
                          "DADOSPRODUTOEMPRESA.VALORICMSSUBSTITUTO"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"
                 " left outer join UNIDADEMEDIDA on UNIDADEMEDIDA.PK = PRODUTOS.FK_UNIDADEESTOQUE"
                 " left outer join DADOSPRODUTOEMPRESA on DADOSPRODUTOEMPRESA.FK_PRODUTOS = PRODUTOS.PK and"
                 " DADOSPRODUTOEMPRESA.FK_EMPRESAS = :iFK_Empresa",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The stock query's product: the grid items of the scope's products of type 1 or 5.
      {.Nome = "GradeProdutosDisponivelVenda",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO in (1, 5)",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 80},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The municipalities of the postal-code base, by their IBGE code; those of the state :sUF
      // (read as a wider text, so that a value longer than a state finds none).
      {.Nome = "MunicipiosCorreio",
       .Tabela = "CEP_LOC",
       .CampoCodigo = "CODIGOIBGE",
       .CampoDescricao = "NOME_LOCAL",
       .Condicao = "CEP_LOC.TIPO_LOCAL = 'M'",
       .Colunas = ColunasMunicipios,
       .Provedor = ProvedorLookupsCorreio,
       .Chave = "CODIGOIBGE",
       .MinimoParaSelect = 3},
      {.Nome = "MunicipiosDaUF",
       .Tabela = "CEP_LOC",
       .CampoCodigo = "CODIGOIBGE",
       .CampoDescricao = "NOME_LOCAL",
       .Condicao = "CEP_LOC.TIPO_LOCAL = 'M' and CEP_LOC.UF_LOCAL = cast(:sUF as varchar(60))",
       .Colunas = ColunasMunicipios,
       .Provedor = ProvedorLookupsCorreio,
       .Chave = "CODIGOIBGE",
       .MinimoParaSelect = 3},
      // The cities of the postal-code base, each once, by name with its state and IBGE code.
      {.Nome = "CidadesCorreio",
       .Tabela = "CEPS",
       .CampoCodigo = "CIDADE",
       .CampoDescricao = "UF",
       .Colunas = {{"CEPS.CIDADE", "Cidade"}, {"CEPS.UF", "UF"}, {"CEPS.CODIGOIBGE", "Cód.IBGE"}},
       .Provedor = ProvedorLookupsCorreio,
       .Chave = "CODIGOIBGE",
       .Distintas = true},
      // The import declaration's transport routes and forms of import, by their code.
      {.Nome = "ViaTransporte", .Tabela = "VIATRANSPORTE", .CampoCodigo = "CODIGO", .CampoDescricao = "DESCRICAO"},
      {.Nome = "FormaImportacao", .Tabela = "FORMAIMPORTACAO", .CampoCodigo = "CODIGO", .CampoDescricao = "DESCRICAO"},
      // The manifest and vehicle registrations': states by their two letters,
      // the vehicle and body types.
      {.Nome = "SiglasEstados",
       .Tabela = "ESTADOS",
       .CampoCodigo = "SIGLAESTADOS",
       .CampoDescricao = "DESCRICAO",
       .Chave = "SIGLAESTADOS"},
      {.Nome = "TipoVeiculo", .Tabela = "TIPOVEICULO", .CampoCodigo = "PK", .CampoDescricao = "DESCRICAO"},
      {.Nome = "TipoCarroceria", .Tabela = "TIPOCARROCERIA", .CampoCodigo = "PK", .CampoDescricao = "DESCRICAO"},
      {.Nome = "TipoUnidadeTransporte",
       .Tabela = "TIPOUNIDADETRANSPORTE",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO"},
      {.Nome = "TipoUnidadeCarga", .Tabela = "TIPOUNIDADECARGA", .CampoCodigo = "PK", .CampoDescricao = "DESCRICAO"},
      // The modalities a road manifest may take.
      {.Nome = "ModalidadesMDFe",
       .Tabela = "MODALIDADETRANSPORTE",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "MODALIDADETRANSPORTE.PK in (1, 3)"},
      // The active series of model 58 offered; a stored one always shown.
      {.Nome = "SerieMDFeAtiva",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                   " = '58'",
       .CondicaoLista = "SERIENOTA.ATIVO = 'S'",
       .ColunasOcultas = {"SERIENOTA.SEQUENCIAL"}},
      // The vehicles of the company or its group by plate, with what a manifest copies.
      {.Nome = "VeiculosMDF",
       .Tabela = "VEICULOS",
       .CampoCodigo = "PLACA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadVeiculos",
       .ColunasOcultas = {"VEICULOS.UF", "VEICULOS.RNTRC", "VEICULOS.RENAVAN", "VEICULOS.TARA", "VEICULOS.CAPACIDADEKG",
                          "VEICULOS.CAPACIDADEM3", "VEICULOS.FK_TIPOCARROCERIA", "VEICULOS.FK_TIPOVEICULO",
                          "VEICULOS.CODIGOINTERNO"},
       .Chave = "PLACA"},
      // The manifests of the series :FK_SERIENOTA by number, closed or cancelled
      // once transmitted, or any sent one for the query.
      {.Nome = "ManifestosTransmitidos",
       .Tabela = "MDF",
       .CampoCodigo = "NUMERO",
       .CampoDescricao = "UFCARREGAMENTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "MDF.FK_SERIENOTA = :FK_SERIENOTA and MDF.STATUS = 'T'",
       .Colunas = ColunasManifestos,
       .ColunasOcultas = {"MDF.CHAVEMDFE"}},
      {.Nome = "ManifestosEnviados",
       .Tabela = "MDF",
       .CampoCodigo = "NUMERO",
       .CampoDescricao = "UFCARREGAMENTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "MDF.FK_SERIENOTA = :FK_SERIENOTA and MDF.STATUS <> 'N'",
       .Colunas = ColunasManifestos,
       .ColunasOcultas = {"MDF.CHAVEMDFE"}},
      // The NF-e series of the company (model 55).
      {.Nome = "SerieNFe",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                   " = '55'",
       .ColunasOcultas = {"SERIENOTA.SERIENOTAFISCAL"}},
      // The transmitted invoices of the series :FK_SERIENOTA by number, with
      // the amounts of their GNRE guides and the state of their address.
      {.Nome = "NotasNFeTransmitidas",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadNotaFiscalSaida",
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA and NOTAFISCALSAIDA.STATUSNOTA = 'T'",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Código Nota", 80},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente", 260}},
       .ColunasOcultas = {"NOTAFISCALSAIDA.VALORICMSSUBSTTRIB", "NOTAFISCALSAIDA.VALORICMSINTERESTUFDESTINO",
                          "NOTAFISCALSAIDA.VALORFCPUFDESTINO", "ENDERECOSNFSAIDA.UF as UFFAVORECIDA"},
       .Juncao = "left outer join ENDERECOSNFSAIDA on ENDERECOSNFSAIDA.FK_NOTAFISCALSAIDA = NOTAFISCALSAIDA.PK"
                 " and ENDERECOSNFSAIDA.FK_TIPOENDERECO = 2"},
      // The NF-e operation forms' invoices: authorised, sent, keyed, with a
      // correction letter still to be registered, and to be sent in a batch.
      NotasDaSerieNFe("NotasNFeAutorizadas", "NOTAFISCALSAIDA.STATUSNOTA = 'T'"),
      NotasDaSerieNFe("NotasNFeEnviadas", "NOTAFISCALSAIDA.STATUSNOTA <> 'N'"),
      NotasDaSerieNFe("NotasNFeComChave", "NOTAFISCALSAIDA.CHAVENFE <> ''"),
      NotasDaSerieNFe("NotasNFeCCePendente",
                      "NOTAFISCALSAIDA.STATUSNOTA = 'T' and exists (select 1 from CARTACORRECAO C where"
                      " C.FK_NOTAFISCALSAIDA = NOTAFISCALSAIDA.PK and coalesce(C.PROTOCOLOCCE, '') = '')"),
      // The correction letter's series (models 1 and 55) and the authorised
      // invoices of its series, listed from three typed characters.
      {.Nome = "SerieCartaCorrecao",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "MODELODOCUMENTOFISCAL.CODIGO in ('01', '55')",
       .ColunasOcultas = {"SERIENOTA.SERIENOTAFISCAL", "SERIENOTA.FK_MODELODOCUMENTOFISCAL",
                          "MODELODOCUMENTOFISCAL.CODIGO as CODIGOMODELODF"},
       .Juncao =
           "left outer join MODELODOCUMENTOFISCAL on MODELODOCUMENTOFISCAL.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL"},
      NotasCartaCorrecao(),
      NotasDaSerieNFe("NotasNFeRemessa", RemessaNFe(false)),
      NotasDaSerieNFe("NotasNFeRemessaDPEC", RemessaNFe(true)),
      // The DANFE forms': every one issued from :dInicial to :dFinal, and those neither unsent nor denied.
      NotasDaSerieNFe("NotasNFePeriodo", "NOTAFISCALSAIDA.DATAEMISSAO between :dInicial and :dFinal"),
      NotasDaSerieNFe("NotasNFeEmailDanfe", "NOTAFISCALSAIDA.STATUSNOTA not in ('N', 'D')"),
      NotasDaSerieNFe("NotasSerieNaoCanceladas", "NOTAFISCALSAIDA.STATUSNOTA not in ('C', 'D')"),
      // Every invoice of the series (the invoice labels').
      NotasDaSerieNFe("NotasSerie", ""),
      // The cancelled invoices register's series (models 1, 998 and 999; a
      // stored one always shown), and the cancellation's: models 1, 55, 998
      // and 999, with the invoices of :FK_SERIENOTA not cancelled, listed from
      // three typed characters.
      {.Nome = "SerieNotaCancelada",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .CondicaoLista = "(select M.CODIGO from MODELODOCUMENTOFISCAL M where M.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL)"
                        " in ('01', '998', '999')"},
      {.Nome = "SerieCancelaNotaExistente",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadSerieNota",
       .Condicao = "MODELODOCUMENTOFISCAL.CODIGO in ('01', '55', '998', '999')",
       .ColunasOcultas = {"MODELODOCUMENTOFISCAL.CODIGO as CODIGOMODELODF"},
       .Juncao =
           "left outer join MODELODOCUMENTOFISCAL on MODELODOCUMENTOFISCAL.PK = SERIENOTA.FK_MODELODOCUMENTOFISCAL"},
      [] {
        DefinicaoLookup L =
            NotasDaSerieNFe("NotasNaoCanceladasSerie", "NOTAFISCALSAIDA.STATUSNOTA is distinct from 'C'");
        L.MinimoParaSelect = 3;
        return L;
      }(),
      // The renumbering's invoices of :FK_SERIENOTA by number, or by RPS number.
      NotasRenumeracao("NotasRenumeracao", "CODIGONOTA"),
      NotasRenumeracao("RPSRenumeracao", "CODIGORPS"),
      // The GNRE revenue codes by their 6 digits.
      {.Nome = "CodigoReceitaGNRE",
       .Tabela = "CODIGORECEITAGNRE",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO"},
      // The unloading municipalities of the manifest :iFK_MDF by their IBGE code.
      {.Nome = "DescarregamentosMDF",
       .Tabela = "DESCARREGAMENTOMDF",
       .CampoCodigo = "CODIGOMUNICIPIO",
       .CampoDescricao = "NOMEMUNICIPIO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "DESCARREGAMENTOMDF.FK_MDF = :iFK_MDF",
       .Juncao = "join MDF on MDF.PK = DESCARREGAMENTOMDF.FK_MDF",
       .TabelaEscopo = "MDF",
       .Chave = "CODIGOMUNICIPIO"},
      // The invoices a dispatch may pick up: neither cancelled nor denied, of
      // an operation that controls dispatch and in no dispatch yet (those
      // three only for the list, so that one stored in a dispatch still shows).
      {.Nome = "NotasExpedicao",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .CondicaoLista = "NOTAFISCALSAIDA.STATUSNOTA not in ('C', 'D') and exists (select 1 from OPNOTAFISCAL O"
                        " where O.PK = NOTAFISCALSAIDA.FK_OPNOTAFISCAL and O.CONTROLAEXPEDICAO = 'S') and not exists"
                        " (select 1 from NOTASEXPEDIDAS X where X.FK_NOTAFISCALSAIDA = NOTAFISCALSAIDA.PK)",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Número", 70},
                   {"SERIENOTA.CODSERIENOTA", "Série", 50},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão", 80},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente", 260}},
       .Juncao = "left outer join SERIENOTA on SERIENOTA.PK = NOTAFISCALSAIDA.FK_SERIENOTA"},
      // The dispatched invoices of the company's dispatches without a delivery date.
      {.Nome = "NotasExpedidasCanhoto",
       .Tabela = "V_NOTASEXPEDIDASCANHOTO",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"V_NOTASEXPEDIDASCANHOTO.CODSERIENOTA", "Série", 50},
                   {"V_NOTASEXPEDIDASCANHOTO.CODIGONOTA", "Nota", 70},
                   {"V_NOTASEXPEDIDASCANHOTO.DATAEMISSAO", "Emissão", 80},
                   {"V_NOTASEXPEDIDASCANHOTO.NOMECLIENTE", "Cliente", 260}}},
      // The dispatch notes' layouts (report 59) the user may print.
      LayoutsDoTipo("LayoutsMinutaDespacho", 59),
      // The combos' minimum of typed characters of a registration (NomeCadastro, upper case).
      {.Nome = "MinimoSelect",
       .Tabela = "LOOKUPS",
       .CampoCodigo = "NOMECADASTRO",
       .CampoDescricao = "MINIMOSELECT",
       .Condicao = "upper(LOOKUPS.NOMECADASTRO) = :NomeCadastro"},
      // The dynamic modelling's field layouts: of a purpose, and of a parent field with its children.
      {.Nome = "ModelagemDaFinalidade",
       .Tabela = "CAMPOSMD",
       .CampoCodigo = "NOMECAMPO",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "CAMPOSMD.FK_FINALIDADECAMPOSMD = :Finalidade",
       .ColunasOcultas = ColunasModelagem},
      {.Nome = "ModelagemDoCampo",
       .Tabela = "CAMPOSMD",
       .CampoCodigo = "NOMECAMPO",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "CAMPOSMD.PK = :PkPai or CAMPOSMD.FK_CAMPOSMD = :PkFilhos",
       .ColunasOcultas = ColunasModelagem},
      // The company's cash lots by code, of the desk :IFK_CAIXA and the user :IFK_USUARIOS unless 0.
      {.Nome = "LotesMovimentoCaixa",
       .Tabela = "LOTEMOVIMENTOCAIXA",
       .CampoCodigo = "CODIGOLOTE",
       .CampoDescricao = "CODIGOLOTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(:IFK_CAIXA = 0 or LOTEMOVIMENTOCAIXA.FK_CAIXA = :IFK_CAIXA) and (:IFK_USUARIOS = 0 or"
                   " LOTEMOVIMENTOCAIXA.FK_USUARIOS = :IFK_USUARIOS)",
       .Colunas = {{"LOTEMOVIMENTOCAIXA.CODIGOLOTE", "Lote"},
                   {"CAIXA.DESCRICAO", "Caixa"},
                   {"USUARIOS.NOME", "Usuário"},
                   {"MOVIMENTOCAIXA.DATA", "Abertura"}},
       .Juncao = "join MOVIMENTOCAIXA on MOVIMENTOCAIXA.FK_LOTEMOVIMENTOCAIXA = LOTEMOVIMENTOCAIXA.PK and"
                 " MOVIMENTOCAIXA.FK_TIPOMOVIMENTO = 1 left join CAIXA on CAIXA.PK = LOTEMOVIMENTOCAIXA.FK_CAIXA"
                 " left join USUARIOS on USUARIOS.PK = LOTEMOVIMENTOCAIXA.FK_USUARIOS"},
      // The grid item's serials; the list offers the active ones.
      {.Nome = "NumerosSerieDaGrade",
       .Tabela = "NUMEROSERIEPRODUTO",
       .CampoCodigo = "NUMEROSERIE",
       .CampoDescricao = "IDENTIFICADOR",
       .Condicao = "NUMEROSERIEPRODUTO.FK_GRADEPRODUTO = :FK_GRADEPRODUTO",
       .CondicaoLista = "NUMEROSERIEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"NUMEROSERIEPRODUTO.NUMEROSERIE", "Número de Série"},
                   {"NUMEROSERIEPRODUTO.IDENTIFICADOR", "Identificador"}}},
      // The company's batches of the grid item with their balance in the stock :FK_ESTOQUE; for an exit
      // the list offers those with a balance (a chosen one is found by key).
      {.Nome = "LotesDaGrade",
       .Tabela = "LOTEPRODUTO",
       .CampoCodigo = "NUMERO",
       .CampoDescricao = "VALIDADE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "LOTEPRODUTO.FK_GRADEPRODUTO = :FK_GRADEPRODUTO",
       .CondicaoLista = ":ENTRADASAIDA = 'E' or (select S.SALDO from V_SALDOLOTEPRODUTO S where S.FK_LOTEPRODUTO ="
                        " LOTEPRODUTO.PK and S.FK_ESTOQUE = :FK_ESTOQUE) > 0",
       .ColunasOcultas = {"coalesce((select S.SALDO from V_SALDOLOTEPRODUTO S where S.FK_LOTEPRODUTO = LOTEPRODUTO.PK"
                          " and S.FK_ESTOQUE = :FK_ESTOQUE), 0) as SALDO"}},
      // The product of the stock forecast: the scope's active grid items, found
      // also by barcode, with the product's minimum stock and its stock unit.
      {.Nome = "GradeProdutosPrevisao",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and PRODUTOS.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 100},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição Produto", 350}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS", "PRODUTOS.MINIMOESTOQUE", "UNIDADEMEDIDA.CODIGOUNIDADE"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"
                 " left join UNIDADEMEDIDA on UNIDADEMEDIDA.PK = PRODUTOS.FK_UNIDADEESTOQUE",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The company's lots of the grid item :FK_GRADEPRODUTO, whatever their balance.
      {.Nome = "LotesDoProduto",
       .Tabela = "LOTEPRODUTO",
       .CampoCodigo = "NUMERO",
       .CampoDescricao = "VALIDADE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "LOTEPRODUTO.FK_GRADEPRODUTO = :FK_GRADEPRODUTO"},
      // A batch posting's operation: none posting into a stock of type 2 or 3;
      // with its first posting and first stock.
      {.Nome = "OpFisicaEstoqueLote",
       .Tabela = "OPFISICAESTOQUE",
       .CampoCodigo = "CODIGOOPFISICAESTOQUE",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadOpFisicaEstoque",
       .Condicao = "not exists (select 1 from ESTOQUE E where E.PK in (OPFISICAESTOQUE.FK_ESTOQUELCTO1,"
                   " OPFISICAESTOQUE.FK_ESTOQUELCTO2) and E.FK_TIPOESTOQUE in (2, 3))",
       .ColunasOcultas = {"OPFISICAESTOQUE.PRIMEIROLANCAMENTO", "OPFISICAESTOQUE.FK_ESTOQUELCTO1"}},
      // A batch posting's product: active variants of products that keep
      // stock, services left out, found also by barcode; with the units, the
      // cost and the lot and serial controls of the product.
      {.Nome = "GradeProdutosLoteEstoque",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAOALTERNATIVA",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "PRODUTOS.FK_TIPOPRODUTO is distinct from 10 and PRODUTOS.CONTROLAESTOQUE = 'S'",
       .CondicaoLista = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 100},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 150},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 80},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 400}},
       .ColunasOcultas = {"GRADEPRODUTO.FK_PRODUTOS", "PRODUTOS.FK_UNIDADECOMPRA", "PRODUTOS.FK_UNIDADESAIDA",
                          "PRODUTOS.PRECOCUSTO", "PRODUTOS.CONTROLALOTEPRODUTO", "PRODUTOS.CONTROLANUMEROSERIE"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The company's batch postings by code (the field holds the code).
      {.Nome = "LotesLctoEstoque",
       .Tabela = "LOTELANCAMENTOSESTOQUE",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "OBSERVACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"LOTELANCAMENTOSESTOQUE.CODIGO", "Código", 70},
                   {"LOTELANCAMENTOSESTOQUE.DATALANCAMENTO", "Data", 80},
                   {"LOTELANCAMENTOSESTOQUE.DOCUMENTO", "Documento", 110},
                   {"LOTELANCAMENTOSESTOQUE.OBSERVACAO", "Observação", 300}},
       .Chave = "CODIGO"},
      // The grid items a processing of the product :iFK_Produtos may use.
      {.Nome = "InsumosBeneficiamento",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "exists (select 1 from INSUMOSPOSSIVEISBENEFICIAMENTO I where I.FK_GRADEPRODUTO = GRADEPRODUTO.PK"
                   " and I.FK_PRODUTOS = :iFK_Produtos)",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código"}, {"GRADEPRODUTO.DESCRICAO", "Descrição"}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The company's quotations to duplicate, with the customer's block.
      {.Nome = "OrcamentosDuplicaveis",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"}, {"ORCAMENTO.DATAEMISSAO", "Emissão"}, {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"ENTIDADES.FK_SITUACAO", "ENTIDADES.FK_TIPOBLOQUEIO", "ENTIDADES.OBSERVACAOBLOQUEIO",
                          "TIPOBLOQUEIOENTIDADES.DESCRICAO as TIPOBLOQUEIO"},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES left join TIPOBLOQUEIOENTIDADES on"
                 " TIPOBLOQUEIOENTIDADES.PK = ENTIDADES.FK_TIPOBLOQUEIO"},
      // The selection dialogs' boxes. The outgoing operations of a normal NF-e.
      {.Nome = "OperacoesVendaExterna",
       .Tabela = "OPNOTAFISCAL",
       .CampoCodigo = "CODIGOOPNOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_FINALIDADEEMISSAONF = 1",
       .Colunas = {{"OPNOTAFISCAL.CODIGOOPNOTA", "Código"}, {"OPNOTAFISCAL.DESCRICAO", "Descrição"}}},
      // The company's open quotations (situations 2 and 4), of the seller :FK_VENDEDORES unless 0.
      {.Nome = "OrcamentosAbertos",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ORCAMENTO.FK_SITUACAOORCAMENTO in (2, 4) and (ORCAMENTO.FK_VENDEDORES = :FK_VENDEDORES or"
                   " 0 = :FK_VENDEDORES)",
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"},
                   {"ORCAMENTO.TOTALPAGAR", "Valor a Pagar"}},
       .ColunasOcultas = {"ENTIDADES.FK_TIPOBLOQUEIO", "ENTIDADES.FK_SITUACAO"},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      // The company's open quotations (situations 1 and 2) with what their header change reads.
      {.Nome = "OrcamentosAlteraveis",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ORCAMENTO.FK_SITUACAOORCAMENTO <= 2",
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOMEREDUZIDO", "Cliente"},
                   {"ORCAMENTO.TOTALPAGAR", "Valor a Pagar"}},
       .ColunasOcultas = {"ORCAMENTO.FK_ENTIDADES", "ORCAMENTO.FK_TABELAPRECO", "ORCAMENTO.FK_VENDEDORES",
                          "ORCAMENTO.OBSERVACAO", "ORCAMENTO.LOCALEXPEDICAO"},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      // The company's orders, with the customer's contact and block: to duplicate or to print.
      {.Nome = "PedidosDuplicaveis",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Código Pedido"},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.CODIGO", "Código Cliente"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"PEDIDOVENDA.FK_ENTIDADESCONTATO as PKCONTATO", "ENTIDADES.PK as PKENTIDADE",
                          "ENTIDADES.FK_SITUACAO", "ENTIDADES.FK_TIPOBLOQUEIO", "ENTIDADES.OBSERVACAOBLOQUEIO",
                          "TIPOBLOQUEIOENTIDADES.DESCRICAO as TIPOBLOQUEIO"},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES left join TIPOBLOQUEIOENTIDADES on"
                 " TIPOBLOQUEIOENTIDADES.PK = ENTIDADES.FK_TIPOBLOQUEIO"},
      // The other companies of the group :iFK_GrupoEmpresas the user may use.
      {.Nome = "EmpresasOrigemTransferencia",
       .Tabela = "EMPRESAS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOMEREDUZ",
       .Condicao = "EMPRESAS.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas and EMPRESAS.PK <> :iFK_EmpresaSelecionada and " +
                   DaEmpresaDoUsuario(),
       .Colunas = {{"EMPRESAS.CODIGO", "Código"}, {"EMPRESAS.NOMEREDUZ", "Nome Reduzido"}}},
      // The origin company's orders that may still be changed or cancelled.
      {.Nome = "PedidosOrigemTransferencia",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOVENDA.FK_SITUACAOPEDIDO <= 4",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Código Pedido"},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.CODIGO", "Código Cliente"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The price formation's quotations of the company, with what the formation reads.
      {.Nome = "OrcamentosFormacaoPreco",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOMEREDUZIDO", "Cliente"},
                   {"ORCAMENTO.TOTALPAGAR", "Valor a Pagar"}},
       .ColunasOcultas = {"ORCAMENTO.FK_ENTIDADES", "ORCAMENTO.FK_OPNOTAFISCAL", "ENTIDADES.FK_PAISES",
                          "CLIENTES.CONSUMIDORFINAL", "ENTIDADES.CPF", "ENTIDADES.INSCRICAOESTADUAL",
                          "VENDEDOR.PERCENTUALCOMISSAO", "CONFIGURACAOGERAL.ALIQUOTAIRPJ",
                          "CONFIGURACAOGERAL.ALIQUOTACSLL"},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES left join CLIENTES on"
                 " CLIENTES.FK_ENTIDADES = ORCAMENTO.FK_ENTIDADES left join VENDEDOR on VENDEDOR.PK ="
                 " ORCAMENTO.FK_VENDEDORES left join CONFIGURACAOGERAL on CONFIGURACAOGERAL.FK_EMPRESAS ="
                 " ORCAMENTO.FK_EMPRESAS"},
      // The items of the company's quotation :FK_ORCAMENTO.
      {.Nome = "ItensOrcamentoFormacaoPreco",
       .Tabela = "ITENSORCAMENTO",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSORCAMENTO.FK_ORCAMENTO = :FK_ORCAMENTO",
       .Colunas = {{"ITENSORCAMENTO.CODIGOITEM", "Código"},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto"},
                   {"ITENSORCAMENTO.DESCRICAOPRODUTO", "Descrição"}},
       .ColunasOcultas = {"ITENSORCAMENTO.QUANTIDADE", "ITENSORCAMENTO.FK_GRADEPRODUTO", "GRADEPRODUTO.FK_PRODUTOS"},
       .Juncao = "join ORCAMENTO on ORCAMENTO.PK = ITENSORCAMENTO.FK_ORCAMENTO left join GRADEPRODUTO on"
                 " GRADEPRODUTO.PK = ITENSORCAMENTO.FK_GRADEPRODUTO",
       .TabelaEscopo = "ORCAMENTO"},
      // The invoicing of orders: the outgoing operations of products (:sServico 'N') or of services.
      {.Nome = "OperacoesGeraNota",
       .Tabela = "OPNOTAFISCAL",
       .CampoCodigo = "CODIGOOPNOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "OPNOTAFISCAL.TIPO = 'S' and ((cast(:sServico as varchar(1)) = 'N' and"
                   " coalesce(OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA, 1) = 1) or (cast(:sServico as varchar(1)) = 'S'"
                   " and (OPNOTAFISCAL.FK_CLASSIFICACAOOPNOTA in (2, 3) or OPNOTAFISCAL.FK_OPNOTAFISCALSERVCONJUGADA"
                   " is not null)))",
       .Colunas = {{"OPNOTAFISCAL.CODIGOOPNOTA", "Código"}, {"OPNOTAFISCAL.DESCRICAO", "Descrição"}},
       .ColunasOcultas = {"OPNOTAFISCAL.FK_FINALIDADEEMISSAONF",
                          "coalesce(OPNOTAFISCAL.FK_OPNOTAFISCALSERVCONJUGADA, 0) as FK_OPNOTAFISCALSERVCONJUGADA"}},
      // The customers with an order of the operation :FK_OPNOTAFISCAL open to invoicing with an item to invoice.
      {.Nome = "ClientesGeraNota",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADES.CLIENTE = 'S' and exists(select 1 from PEDIDOVENDA P where P.FK_ENTIDADES ="
                   " ENTIDADES.PK and P.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and P.FK_SITUACAOPEDIDO not in (3, 4, 5)"
                   " and exists(select 1 from P_ITENSPEDIDOVENDAPARAFATURAR(P.PK, :FK_OPNOTAFISCAL,"
                   " P.FATURAPORDESMEMBRAMENTO, cast(:sServico as varchar(1)))))",
       .Colunas = {{"ENTIDADES.CODIGO", "Código"}, {"ENTIDADES.NOME", "Nome"}},
       .ColunasOcultas = {"ENTIDADES.FK_SITUACAO", "ENTIDADES.FK_TIPOBLOQUEIO"}},
      // The company's orders open to invoicing (1 only when orders are not approved) with an item to invoice.
      {.Nome = "PedidosGeraNota",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "NUMEROPEDIDOCLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(PEDIDOVENDA.FK_SITUACAOPEDIDO in (2, 6, 7) or (PEDIDOVENDA.FK_SITUACAOPEDIDO = 1 and"
                   " coalesce((select first 1 C.APROVACAOPEDIDOVENDA from CONFIGURACAOLOJA C where C.FK_EMPRESAS ="
                   " PEDIDOVENDA.FK_EMPRESAS order by C.PK), 'N') <> 'S')) and exists(select 1 from"
                   " P_ITENSPEDIDOVENDAPARAFATURAR(PEDIDOVENDA.PK, PEDIDOVENDA.FK_OPNOTAFISCAL,"
                   " PEDIDOVENDA.FATURAPORDESMEMBRAMENTO, cast(:sServico as varchar(1))))",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido"},
                   {"PEDIDOVENDA.NUMEROPEDIDOCLIENTE", "Pedido Cliente"},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"PEDIDOVENDA.FK_OPNOTAFISCAL", "PEDIDOVENDA.FK_ENTIDADES"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The suppliers with a purchase order of the operation :FK_OPNOTAFISCAL not received, closed or cancelled.
      {.Nome = "FornecedoresGeraNotaEntrada",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADES.FORNECEDOR = 'S' and exists(select 1 from PEDIDOCOMPRA P where P.FK_ENTIDADES ="
                   " ENTIDADES.PK and P.FK_OPNOTAFISCAL = :FK_OPNOTAFISCAL and P.FK_SITUACAOPEDIDO not in (3, 4, 5))",
       .Colunas = {{"ENTIDADES.CODIGO", "Código"}, {"ENTIDADES.NOME", "Nome"}}},
      // The company's purchase orders an incoming invoice may receive: approved or partly received, or
      // typed when the company approves none.
      {.Nome = "PedidosCompraGeraNota",
       .Tabela = "PEDIDOCOMPRA",
       .CampoCodigo = "CODIGOPEDIDO",
       .CampoDescricao = "PEDIDOFORNECEDOR",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(PEDIDOCOMPRA.FK_SITUACAOPEDIDO in (2, 6) or (PEDIDOCOMPRA.FK_SITUACAOPEDIDO = 1 and"
                   " coalesce((select first 1 C.APROVACAOPEDIDOCOMPRA from CONFIGURACAOLOJA C where C.FK_EMPRESAS ="
                   " PEDIDOCOMPRA.FK_EMPRESAS order by C.PK), 'N') = 'N'))",
       .Colunas = {{"PEDIDOCOMPRA.CODIGOPEDIDO", "Pedido"},
                   {"PEDIDOCOMPRA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOME", "Fornecedor"}},
       .ColunasOcultas = {"PEDIDOCOMPRA.PEDIDOFORNECEDOR", "PEDIDOCOMPRA.FK_OPNOTAFISCAL", "PEDIDOCOMPRA.FK_ENTIDADES"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOCOMPRA.FK_ENTIDADES"},
      // The companies of the group of :iFK_EmpresaAtual the user may open.
      {.Nome = "EmpresasGrupoNFEntrada",
       .Tabela = "EMPRESAS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOMEREDUZ",
       .Condicao = "EMPRESAS.FK_GRUPOEMPRESAS = (select E.FK_GRUPOEMPRESAS from EMPRESAS E where E.PK ="
                   " :iFK_EmpresaAtual) and (select cResult from Proc_DireitoEmpresa(:PkSistema, :PKUsuario,"
                   " EMPRESAS.PK)) = 'S'",
       .Colunas = {{"EMPRESAS.CODIGO", "Código"}, {"EMPRESAS.NOMEREDUZ", "Nome Reduzido"}}},
      // The series of the company :iFK_EmpresaOrigem, open to the user.
      {.Nome = "SeriesEmpresaOrigem",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "SERIENOTA.FK_EMPRESAS = :iFK_EmpresaOrigem and (select cResult from Proc_DireitoEmpresa(:PkSistema,"
                   " :PKUsuario, SERIENOTA.FK_EMPRESAS)) = 'S'",
       .Colunas = {{"SERIENOTA.CODSERIENOTA", "Código"}, {"SERIENOTA.DESCRICAO", "Descrição"}}},
      // The outgoing invoices of the series :iFK_SerieNota neither cancelled nor denied, of a company open to
      // the user.
      {.Nome = "NotasSaidaParaEntrada",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :iFK_SerieNota and coalesce(NOTAFISCALSAIDA.STATUSNOTA, '') not in"
                   " ('C', 'D') and (select cResult from Proc_DireitoEmpresa(:PkSistema, :PKUsuario,"
                   " NOTAFISCALSAIDA.FK_EMPRESAS)) = 'S'",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Nota"},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão"},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente"},
                   {"ENTIDADES.CODIGO", "Código Cliente"}},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES"},
      // The company's invoices of the series :FK_SERIENOTA, of the duplication's and the issue's dialogs.
      {.Nome = "NotasDaSerieSelecao",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Código Nota"},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.CODIGO", "Código Cliente"},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente"}},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES"},
      // The company's invoices of the series :FK_SERIENOTA neither cancelled nor denied, for their guides.
      {.Nome = "NotasGuiasServico",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA"
                   " and coalesce(NOTAFISCALSAIDA.STATUSNOTA, '') not in ('C', 'D')",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Código Nota"},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.CODIGO", "Código Cliente"},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente"}},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES"},
      // The company's incoming invoices of the supplier :FK_ENTIDADES with an item not wholly returned.
      {.Nome = "NotasEntradaComSaldo",
       .Tabela = "NOTAFISCALENTRADA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "SERIENOTA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALENTRADA.FK_ENTIDADES = :FK_ENTIDADES and exists (select 1 from ITENSNOTAENTRADA IE"
                   " where IE.FK_NOTAFISCALENTRADA = NOTAFISCALENTRADA.PK and IE.QUANTIDADEITEM - abs(coalesce((select"
                   " sum(D.QUANTIDADE) from ITENSDEVOLVIDOSNFSAIDA D where D.FK_ITENSNOTAENTRADA = IE.PK), 0)) <> 0)",
       .Colunas = {{"NOTAFISCALENTRADA.CODIGONOTA", "Nota"},
                   {"NOTAFISCALENTRADA.DATAEMISSAO", "Emissão"},
                   {"NOTAFISCALENTRADA.SERIENOTA", "Série"},
                   {"NOTAFISCALENTRADA.VALORTOTAL", "Valor Total"}},
       .ColunasOcultas = {"NOTAFISCALENTRADA.CHAVENFE", "NOTAFISCALENTRADA.MODELONOTAFISCAL"}},
      // The company's outgoing invoices of the series :FK_SERIENOTA and the customer :FK_ENTIDADES, neither
      // cancelled nor denied, with an item not wholly come back.
      {.Nome = "NotasSaidaComSaldo",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA and NOTAFISCALSAIDA.FK_ENTIDADES = :FK_ENTIDADES and"
                   " coalesce(NOTAFISCALSAIDA.STATUSNOTA, '') not in ('C', 'D') and exists (select 1 from"
                   " ITENSNOTAFISCALSAIDA IS2 where IS2.FK_NOTAFISCALSAIDA = NOTAFISCALSAIDA.PK and IS2.QUANTIDADEITEM -"
                   " abs(coalesce((select sum(D.QUANTIDADE) from ITENSDEVOLVIDOSNFENTRADA D where D.FK_ITENSNOTASAIDA ="
                   " IS2.PK), 0)) <> 0)",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Nota"}, {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão"}},
       .ColunasOcultas = {"NOTAFISCALSAIDA.FK_SERIENOTA"}},
      // The company's incoming invoices of the issuer :FK_ENTIDADES, with their volumes.
      {.Nome = "NotasEntradaDoEmitente",
       .Tabela = "NOTAFISCALENTRADA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "SERIENOTA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALENTRADA.FK_ENTIDADES = :FK_ENTIDADES",
       .Colunas = {{"NOTAFISCALENTRADA.CODIGONOTA", "Código Nota"}, {"NOTAFISCALENTRADA.DATAEMISSAO", "Emissão"}},
       .ColunasOcultas = {"NOTAFISCALENTRADA.VALORTOTAL", "NOTAFISCALENTRADA.CHAVENFE",
                          "NOTAFISCALENTRADA.MODELONOTAFISCAL", "NOTAFISCALENTRADA.TOTALVOLUMES",
                          "NOTAFISCALENTRADA.ESPECIEVOLUME", "NOTAFISCALENTRADA.MARCAVOLUME",
                          "NOTAFISCALENTRADA.NUMEROVOLUME", "NOTAFISCALENTRADA.TOTALPESOBRUTO",
                          "NOTAFISCALENTRADA.TOTALPESOLIQUIDO"}},
      // The company's series, with their counters, and with their print forms.
      {.Nome = "SeriesDuplicaNF",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"SERIENOTA.CODSERIENOTA", "Código"},
                   {"SERIENOTA.DESCRICAO", "Descrição"},
                   {"SERIENOTA.SEQUENCIAL", "Sequencial"}}},
      {.Nome = "SeriesEmissaoNota",
       .Tabela = "SERIENOTA",
       .CampoCodigo = "CODSERIENOTA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"SERIENOTA.CODSERIENOTA", "Código"}, {"SERIENOTA.DESCRICAO", "Descrição"}},
       .ColunasOcultas = {"CONFIGURACAOFORMULARIOS.GRAFICO", "CONFIGURACAOFORMULARIOS.NUMERODEVIAS"},
       .Juncao =
           "left join CONFIGURACAOFORMULARIOS on CONFIGURACAOFORMULARIOS.PK = SERIENOTA.FK_CONFIGURACAOFORMULARIOS"},
      {.Nome = "TiposSaidaProduto",
       .Tabela = "TIPOSAIDAPRODUTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Colunas = {{"TIPOSAIDAPRODUTO.CODIGO", "Código"}, {"TIPOSAIDAPRODUTO.DESCRICAO", "Descrição"}}},
      // The company's quotations with an item of an own-made product, and the items of :IFK_ORCAMENTO.
      {.Nome = "OrcamentosFabricacaoPropria",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "exists(select 1 from ITENSORCAMENTO join GRADEPRODUTO on GRADEPRODUTO.PK ="
                   " ITENSORCAMENTO.FK_GRADEPRODUTO join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS and"
                   " PRODUTOS.FABRICACAOPROPRIA = 'S' where ITENSORCAMENTO.FK_ORCAMENTO = ORCAMENTO.PK)",
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOMEREDUZIDO", "Cliente"},
                   {"ORCAMENTO.TOTALPAGAR", "Valor a Pagar"}},
       .Juncao = "left join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      {.Nome = "ItensOrcamentoFabricacaoPropria",
       .Tabela = "ITENSORCAMENTO",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSORCAMENTO.FK_ORCAMENTO = :IFK_ORCAMENTO",
       .Colunas = {{"ITENSORCAMENTO.CODIGOITEM", "Item"},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Produto"},
                   {"ITENSORCAMENTO.DESCRICAOPRODUTO", "Descrição"}},
       .Juncao = "join ORCAMENTO on ORCAMENTO.PK = ITENSORCAMENTO.FK_ORCAMENTO join GRADEPRODUTO on GRADEPRODUTO.PK ="
                 " ITENSORCAMENTO.FK_GRADEPRODUTO join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS and"
                 " PRODUTOS.FABRICACAOPROPRIA = 'S'",
       .TabelaEscopo = "ORCAMENTO"},
      // The company's and its group's products that have a composition.
      {.Nome = "ProdutosComComposicao",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "exists(select 1 from COMPOSICAOPRODUTO C where C.FK_PRODUTOS = PRODUTOS.PK)",
       .Colunas = {{"PRODUTOS.CODIGOPRODUTO", "Código"},
                   {"PRODUTOS.CODIGOBARRA", "Código de Barras"},
                   {"PRODUTOS.DESCRICAO", "Descrição"}},
       .MinimoParaSelect = 3,
       .LinhasDaEmpresaNoGrupo = true},
      // The company's and its group's products, the one a duplication copies.
      {.Nome = "ProdutosDuplicacao",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Colunas = {{"PRODUTOS.CODIGOBARRA", "Código de Barras"},
                   {"PRODUTOS.CODIGOPRODUTO", "Código"},
                   {"PRODUTOS.DESCRICAO", "Descrição"}},
       .MinimoParaSelect = 3,
       .LinhasDaEmpresaNoGrupo = true},
      // The active grid items of the scope's products that labels are printed for.
      {.Nome = "GradeProdutosEtiquetas",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código"},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição"},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código de Barras"},
                   {"GRADEPRODUTO.REFERENCIA", "Referência"}},
       .ColunasOcultas = {"GRADEPRODUTO.DESCRICAOALTERNATIVA"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The scope's active products that are not services and, with an operation :FK_OPNOTAFISCAL
      // (-1 or less: none), those it may sell; with both descriptions, the store's settings choosing.
      {.Nome = "ProdutosDaOperacao",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "PRODUTOS.ATIVO = 'S' and PRODUTOS.FK_TIPOPRODUTO is distinct from 10 and (cast(:FK_OPNOTAFISCAL"
                   " as integer) <= -1 or (select CRESULT from PROC_EXISTEOPERACAOPRODUTO(PRODUTOS.PK,"
                   " :FK_OPNOTAFISCAL)) = 'S')",
       .Colunas = {{"PRODUTOS.CODIGOPRODUTO", "Código"}, {"PRODUTOS.DESCRICAO", "Descrição"}},
       .ColunasOcultas = {"PRODUTOS.DESCRICAOALTERNATIVA"}},
      // The company's quotations, with the customer, contact and seller their printing reads.
      {.Nome = "OrcamentosEmissao",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código Orçamento"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"ENTIDADES.CODIGO as CODIGOCLIENTE", "ORCAMENTO.FK_ENTIDADESCONTATO as PKCONTATO",
                          "ENTIDADES.PK as PKENTIDADE", "ORCAMENTO.FK_VENDEDORES"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES"},
      // The company's maintenance quotations, with the customer and the product row's contact their printing reads.
      {.Nome = "OrcamentosManutencaoEmissao",
       .Tabela = "ORCAMENTOMANUTENCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTOMANUTENCAO.CODIGO", "Código Orçamento"},
                   {"ORCAMENTOMANUTENCAO.DATA", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"ENTIDADES.CODIGO as CODIGOCLIENTE", "PRODUTOSEMMANUTENCAO.FK_ENTIDADESCONTATO as PKCONTATO",
                          "ENTIDADES.PK as PKENTIDADE"},
       .Juncao = "left outer join PRODUTOSEMMANUTENCAO on PRODUTOSEMMANUTENCAO.FK_ORCAMENTOMANUTENCAO ="
                 " ORCAMENTOMANUTENCAO.PK left outer join ENTIDADES on ENTIDADES.PK = PRODUTOSEMMANUTENCAO.FK_ENTIDADES"},
      // The company's sales returns, with the customer their printing reads.
      {.Nome = "DevolucoesEmissao",
       .Tabela = "DEVOLUCAOVENDA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "IDENTIFICACAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"DEVOLUCAOVENDA.CODIGO", "Código Compr.Devol."},
                   {"DEVOLUCAOVENDA.DATA", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"}},
       .ColunasOcultas = {"ENTIDADES.PK as PKENTIDADE"},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = DEVOLUCAOVENDA.FK_ENTIDADES"},
      // The company's material requisitions with their typing user; the printing's
      // e-mail has no entity to offer.
      {.Nome = "Requisicoes",
       .Tabela = "REQUISICAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadRequisicao",
       .Colunas = {{"REQUISICAO.CODIGO", "Requisição"},
                   {"REQUISICAO.DATAEMISSAO", "Emissão"},
                   {"USUARIOS.NOME", "Usuário"}},
       .ColunasOcultas = {"cast(0 as integer) as PKENTIDADE"},
       .Juncao = "left outer join USUARIOS on USUARIOS.PK = REQUISICAO.FK_USUARIOS"},
      {"PrioridadeRequisicao", "PRIORIDADEREQUISICAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The company's material requisitions with their issue dates and requesters.
      {.Nome = "RequisicoesControle",
       .Tabela = "REQUISICAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "FUNCIONARIOS.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"REQUISICAO.CODIGO", "Requisição", 70},
                   {"REQUISICAO.DATAEMISSAO", "Emissão", 80},
                   {"FUNCIONARIOS.NOME", "Requisitante", 250}},
       .Juncao = "left outer join FUNCIONARIOS on FUNCIONARIOS.PK = REQUISICAO.FK_FUNCIONARIOS"},
      {"SituacoesRequisicao", "SITUACAOREQUISICAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The operations whose first posting takes goods out, with the stock it posts to.
      {.Nome = "OpFisicaEstoqueSaida",
       .Tabela = "OPFISICAESTOQUE",
       .CampoCodigo = "CODIGOOPFISICAESTOQUE",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "OPFISICAESTOQUE.PRIMEIROLANCAMENTO = 'S'",
       .ColunasOcultas = {"OPFISICAESTOQUE.FK_ESTOQUELCTO1"}},
      // The company's print forms of the document kind :FK_FINALIDADEFORMULARIO, graphic or not.
      {.Nome = "ConfiguracaoFormulariosFinalidade",
       .Tabela = "CONFIGURACAOFORMULARIOS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "CONFIGURACAOFORMULARIOS.FK_FINALIDADEFORMULARIO = :FK_FINALIDADEFORMULARIO",
       .Colunas = {{"CONFIGURACAOFORMULARIOS.CODIGO", "Código"},
                   {"CONFIGURACAOFORMULARIOS.DESCRICAO", "Descrição"},
                   {"CONFIGURACAOFORMULARIOS.GRAFICO", "Gráfico"}},
       .ColunasOcultas = {"CONFIGURACAOFORMULARIOS.NUMERODEVIAS"}},
      // The company's print forms of two document kinds, graphic or not.
      {.Nome = "ConfiguracaoFormulariosDuasFinalidades",
       .Tabela = "CONFIGURACAOFORMULARIOS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "CONFIGURACAOFORMULARIOS.FK_FINALIDADEFORMULARIO in (:FK_FINALIDADEFORMULARIO,"
                   " :FK_FINALIDADEALTERNATIVA)",
       .Colunas = {{"CONFIGURACAOFORMULARIOS.CODIGO", "Código"},
                   {"CONFIGURACAOFORMULARIOS.DESCRICAO", "Descrição"},
                   {"CONFIGURACAOFORMULARIOS.GRAFICO", "Gráfico"}},
       .ColunasOcultas = {"CONFIGURACAOFORMULARIOS.NUMERODEVIAS", "CONFIGURACAOFORMULARIOS.FK_FINALIDADEFORMULARIO"}},
      // The company's orders that have a customer, with their net totals.
      {.Nome = "PedidosVendaSituacao",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido"},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão"},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Valor Pedido"},
                   {"ENTIDADES.NOME", "Nome"}},
       .Juncao = "join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The company's quotations that have a customer, with their situations.
      {.Nome = "OrcamentosMudaSituacao",
       .Tabela = "ORCAMENTO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "REFERENCIA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORCAMENTO.CODIGO", "Código"},
                   {"ORCAMENTO.DATAEMISSAO", "Emissão"},
                   {"ENTIDADES.NOME", "Cliente"},
                   {"SITUACAOORCAMENTO.DESCRICAO", "Situação"}},
       .Juncao = "join ENTIDADES on ENTIDADES.PK = ORCAMENTO.FK_ENTIDADES join SITUACAOORCAMENTO on"
                 " SITUACAOORCAMENTO.PK = ORCAMENTO.FK_SITUACAOORCAMENTO"},
      // The company's invoices, of the series :IFK_SERIENOTA unless 0.
      {.Nome = "NotasSaidaDaSerie",
       .Tabela = "NOTAFISCALSAIDA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "NOMECLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(:IFK_SERIENOTA = 0 or NOTAFISCALSAIDA.FK_SERIENOTA = :IFK_SERIENOTA)",
       .Colunas = {{"NOTAFISCALSAIDA.CODIGONOTA", "Nota"},
                   {"NOTAFISCALSAIDA.DATAEMISSAO", "Emissão"},
                   {"NOTAFISCALSAIDA.NOMECLIENTE", "Cliente"}}},
      // The layouts the user may print of report group :FK_GRUPOSRELATORIOS; those whose
      // description holds "GRADE" only when :CPORGRADE is 'S'.
      {"LayoutsSaldoEstoque", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS in (select SELECTSRELATORIOS.PK from SELECTSRELATORIOS"
       " where SELECTSRELATORIOS.FK_GRUPOSRELATORIOS = :FK_GRUPOSRELATORIOS) and (cast(:CPORGRADE as varchar(1)) = 'S'"
       " or upper(LAYOUTSCUSTOMIZADOS.DESCRICAO) not containing 'GRADE') and (select CRESULT from"
       " PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The layouts the user may print of either report type :ITIPO1 or :ITIPO2.
      {"LayoutsDoisTiposRelatorio", "LAYOUTSCUSTOMIZADOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadConfigRelatorios",
       "LAYOUTSCUSTOMIZADOS.FK_SELECTSRELATORIOS in (:ITIPO1, :ITIPO2) and (select CRESULT from"
       " PROC_DIREITOLAYOUT(:PkSistema, :PKUsuario, LAYOUTSCUSTOMIZADOS.PK)) = 'S'"},
      // The products under serial-number control.
      {.Nome = "ProdutosNumeroSerie",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "PRODUTOS.CONTROLANUMEROSERIE = 'S'",
       .MinimoParaSelect = 3},
      {"StatusOrdemProducao", "STATUSORDEMPRODUCAO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"StatusFaseProducao", "STATUSFASEPRODUCAO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"StatusControleQualidade", "STATUSCONTROLEQUALIDADE", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"MotivoParadaProducao", "MOTIVOPARADAPRODUCAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadMotivoParadaProducao"},
      {"MotivoRefugo", "MOTIVOREFUGO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadMotivoRefugo"},
      // The company's sales orders (open when orders need no approval, else
      // to dispatch, partly invoiced or received) with an item of which no
      // delivery is in production yet.
      {.Nome = "PedidosVendaProducao",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "(PEDIDOVENDA.FK_SITUACAOPEDIDO in (2, 6, 7) or (PEDIDOVENDA.FK_SITUACAOPEDIDO = 1 and"
                   " coalesce((select first 1 C.APROVACAOPEDIDOVENDA from CONFIGURACAOLOJA C"
                   " where C.FK_EMPRESAS = PEDIDOVENDA.FK_EMPRESAS), 'N') = 'N'))"
                   " and exists (select 1 from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK"
                   " and exists (select 1 from ENTREGAPEDIDOVENDA E where E.FK_ITENSPEDIDOVENDA = I.PK)"
                   " and not exists (select 1 from ENTREGAPEDIDOVENDA E join ORIGEMPRODUCAO R"
                   " on R.FK_ENTREGAPEDIDOVENDA = E.PK where E.FK_ITENSPEDIDOVENDA = I.PK))",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOVENDA.NUMEROPEDIDOCLIENTE", "Ped.Cliente", 90},
                   {"ENTIDADES.NOME", "Cliente", 220}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = PEDIDOVENDA.FK_ENTIDADES"},
      // The items of the sales order :FK_PEDIDOVENDA none of whose deliveries is in production.
      {.Nome = "ItensPedidoVendaProducao",
       .Tabela = "ITENSPEDIDOVENDA",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSPEDIDOVENDA.FK_PEDIDOVENDA = :FK_PEDIDOVENDA"
                   " and exists (select 1 from ENTREGAPEDIDOVENDA E where E.FK_ITENSPEDIDOVENDA = ITENSPEDIDOVENDA.PK)"
                   " and not exists (select 1 from ENTREGAPEDIDOVENDA E join ORIGEMPRODUCAO R"
                   " on R.FK_ENTREGAPEDIDOVENDA = E.PK where E.FK_ITENSPEDIDOVENDA = ITENSPEDIDOVENDA.PK)",
       .Colunas = {{"ITENSPEDIDOVENDA.CODIGOITEM", "Código", 60},
                   {"ITENSPEDIDOVENDA.DESCRICAOPRODUTO", "Descrição", 260}},
       .Juncao = "join PEDIDOVENDA on PEDIDOVENDA.PK = ITENSPEDIDOVENDA.FK_PEDIDOVENDA",
       .TabelaEscopo = "PEDIDOVENDA"},
      // The current company's incoming invoices by number with their suppliers.
      {.Nome = "NotasEntradaEmpresa",
       .Tabela = "NOTAFISCALENTRADA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"NOTAFISCALENTRADA.CODIGONOTA", "Nº Nota", 70},
                   {"NOTAFISCALENTRADA.DATAEMISSAO", "Emissão", 80},
                   {"ENTIDADES.NOME", "Fornecedor", 300}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = NOTAFISCALENTRADA.FK_ENTIDADES"},
      // The company's incoming invoices from the entity :FK_ENTIDADES with an item not yet in production.
      {.Nome = "NotasEntradaProducao",
       .Tabela = "NOTAFISCALENTRADA",
       .CampoCodigo = "CODIGONOTA",
       .CampoDescricao = "DATAEMISSAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "NOTAFISCALENTRADA.FK_ENTIDADES = :FK_ENTIDADES and exists (select 1 from ITENSNOTAENTRADA I"
                   " where I.FK_NOTAFISCALENTRADA = NOTAFISCALENTRADA.PK and not exists"
                   " (select 1 from ORIGEMPRODUCAO R where R.FK_ITENSNOTAENTRADA = I.PK))",
       .Colunas = {{"NOTAFISCALENTRADA.CODIGONOTA", "Código", 70},
                   {"NOTAFISCALENTRADA.DATAEMISSAO", "Emissão", 80},
                   {"NOTAFISCALENTRADA.DATALANCAMENTO", "Entrada", 80},
                   {"NOTAFISCALENTRADA.VALORTOTAL", "Valor Total", 100}}},
      // The items of the incoming invoice :FK_NOTAFISCALENTRADA not yet in production.
      {.Nome = "ItensNotaEntradaProducao",
       .Tabela = "ITENSNOTAENTRADA",
       .CampoCodigo = "CODITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSNOTAENTRADA.FK_NOTAFISCALENTRADA = :FK_NOTAFISCALENTRADA and not exists"
                   " (select 1 from ORIGEMPRODUCAO R where R.FK_ITENSNOTAENTRADA = ITENSNOTAENTRADA.PK)",
       .Colunas = {{"ITENSNOTAENTRADA.CODITEM", "Código", 60},
                   {"ITENSNOTAENTRADA.DESCRICAOPRODUTO", "Descrição", 260}},
       .Juncao = "join NOTAFISCALENTRADA on NOTAFISCALENTRADA.PK = ITENSNOTAENTRADA.FK_NOTAFISCALENTRADA",
       .TabelaEscopo = "NOTAFISCALENTRADA"},
      // The company's production orders with an input, of a phase, made in house and without its order yet.
      {.Nome = "OrdensProducaoComposicao",
       .Tabela = "ORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "exists (select 1 from COMPOSICAOORDEMPRODUCAO C join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO"
                   " join PRODUTOS P on P.PK = G.FK_PRODUTOS where C.FK_ORDEMPRODUCAO = ORDEMPRODUCAO.PK"
                   " and C.FK_FASESORDEMPRODUCAO is not null and P.FABRICACAOPROPRIA = 'S')",
       .Colunas = {{"ORDEMPRODUCAO.CODIGO", "Código", 70},
                   {"ORDEMPRODUCAO.DATAEMISSAO", "Emissão OP", 80},
                   {"ORDEMPRODUCAO.DESCRICAOPRODUTO", "Produto", 260}}},
      // The inputs of the order :FK_ORDEMPRODUCAO of one of its phases, made in house, that no order makes yet.
      {.Nome = "ComposicaoOrdemSubOP",
       .Tabela = "COMPOSICAOORDEMPRODUCAO",
       .CampoCodigo = "CODIGOITEM",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "COMPOSICAOORDEMPRODUCAO.FK_ORDEMPRODUCAO = :FK_ORDEMPRODUCAO"
                   " and COMPOSICAOORDEMPRODUCAO.FK_FASESORDEMPRODUCAO is not null and PRODUTOS.FABRICACAOPROPRIA = 'S'"
                   " and not exists (select 1 from ORDEMPRODUCAO S"
                   " where S.FK_COMPOSICAOORDEMPRODUCAO = COMPOSICAOORDEMPRODUCAO.PK)",
       .Colunas = {{"COMPOSICAOORDEMPRODUCAO.CODIGOITEM", "Item", 50},
                   {"COMPOSICAOORDEMPRODUCAO.DESCRICAOPRODUTO", "Produto", 260}},
       .Juncao = "join ORDEMPRODUCAO on ORDEMPRODUCAO.PK = COMPOSICAOORDEMPRODUCAO.FK_ORDEMPRODUCAO"
                 " join GRADEPRODUTO on GRADEPRODUTO.PK = COMPOSICAOORDEMPRODUCAO.FK_GRADEPRODUTO"
                 " join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "ORDEMPRODUCAO"},
      // The customers of the scope with a sales order delivery of the company
      // :IFK_EMPRESAS of a product made in house still to plan (in the stock
      // unit, less what origins hold).
      {.Nome = "ClientesEntregasProducao",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "ENTIDADES.CLIENTE = 'S' and"
                   " exists (select 1 from PEDIDOVENDA PV join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK"
                   " join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK"
                   " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                   " where PV.FK_EMPRESAS = :IFK_EMPRESAS and PV.FK_SITUACAOPEDIDO in (1, 2, 4, 6, 7)"
                   " and P.FABRICACAOPROPRIA = 'S' and PV.FK_ENTIDADES = ENTIDADES.PK"
                   " and (select C.NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(I.FK_UNIDADEMEDIDA,"
                   " I.FK_GRADEPRODUTOS, E.QUANTIDADEPREVISTA, 0) C) > abs(coalesce((select sum(R.QUANTIDADE)"
                   " from ORIGEMPRODUCAO R where R.FK_ENTREGAPEDIDOVENDA = E.PK), 0)))",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140}}},
      // The variants with such a delivery, of the customer :FK_ENTIDADES (0: any).
      {.Nome = "GradeProdutosEntregasProducao",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = " exists (select 1 from PEDIDOVENDA PV join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK"
                   " join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK"
                   " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                   " where PV.FK_EMPRESAS = :IFK_EMPRESAS and PV.FK_SITUACAOPEDIDO in (1, 2, 4, 6, 7)"
                   " and P.FABRICACAOPROPRIA = 'S' and I.FK_GRADEPRODUTOS = GRADEPRODUTO.PK and (coalesce(cast(:FK_ENTIDADES as integer), 0) = 0 or PV.FK_ENTIDADES = :FK_ENTIDADES)"
                   " and (select C.NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(I.FK_UNIDADEMEDIDA,"
                   " I.FK_GRADEPRODUTOS, E.QUANTIDADEPREVISTA, 0) C) > abs(coalesce((select sum(R.QUANTIDADE)"
                   " from ORIGEMPRODUCAO R where R.FK_ENTREGAPEDIDOVENDA = E.PK), 0)))",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 260}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The variants of active products made in house, a production order's product.
      {.Nome = "GradeProdutosFabricacaoPropria",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "PRODUTOS.ATIVO = 'S' and PRODUTOS.FABRICACAOPROPRIA = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 90},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 260}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The company's production orders with their variant's alternative description.
      {.Nome = "OrdensProducao",
       .Tabela = "ORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"ORDEMPRODUCAO.CODIGO", "Cód.Ordem Produção", 110},
                   {"ORDEMPRODUCAO.DATAEMISSAO", "Emissão", 80},
                   {"ORDEMPRODUCAO.QUANTIDADE", "Qtd. Produção", 90},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição", 260}},
       // What the print dialog shows and mails to: the order's description, no entity.
       .ColunasOcultas = {"ORDEMPRODUCAO.DESCRICAOPRODUTO as NOME", "cast(0 as integer) as PKENTIDADE"},
       .Juncao = "left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ORDEMPRODUCAO.FK_GRADEPRODUTO"},
      // The company's production orders an outsourced phase order is made for:
      // the list offers the open ones with an external phase; each brings its
      // quantity, variant and the product's weights per unit.
      {.Nome = "OrdensProducaoFaseExterna",
       .Tabela = "ORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadOrdemProducao",
       .CondicaoLista = "ORDEMPRODUCAO.FK_STATUSORDEMPRODUCAO = 1 and exists (select 1 from FASESORDEMPRODUCAO F"
                        " where F.FK_ORDEMPRODUCAO = ORDEMPRODUCAO.PK and F.FASEEXTERNA = 'S')",
       .Colunas = {{"ORDEMPRODUCAO.CODIGO", "Código", 80},
                   {"ORDEMPRODUCAO.DATAEMISSAO", "Emissão", 80},
                   {"ORDEMPRODUCAO.DESCRICAOPRODUTO", "Descrição Produto", 300}},
       .ColunasOcultas = {"ORDEMPRODUCAO.QUANTIDADE", "ORDEMPRODUCAO.FK_GRADEPRODUTO", "PRODUTOS.PESOBRUTOKG",
                          "PRODUTOS.PESOLIQUIDOKG"},
       .Juncao = "left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ORDEMPRODUCAO.FK_GRADEPRODUTO"
                 " left outer join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"},
      // The phases of the order :FK_ORDEMPRODUCAO: the list offers the external
      // ones not yet in production or in production.
      {.Nome = "FasesExternasOrdemProducao",
       .Tabela = "FASESORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "FASESPRODUCAO.DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO = :FK_ORDEMPRODUCAO",
       .CondicaoLista = "coalesce(FASESORDEMPRODUCAO.FK_STATUSFASEPRODUCAO, 1) <= 2 and FASESORDEMPRODUCAO.FASEEXTERNA = 'S'",
       .Colunas = {{"FASESORDEMPRODUCAO.CODIGO", "Código", 50}, {"FASESPRODUCAO.DESCRICAO", "Descrição", 220}},
       .Juncao = "join ORDEMPRODUCAO on ORDEMPRODUCAO.PK = FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO"
                 " left outer join FASESPRODUCAO on FASESPRODUCAO.PK = FASESORDEMPRODUCAO.FK_FASESPRODUCAO",
       .TabelaEscopo = "ORDEMPRODUCAO"},
      // The variants of the scope that are a component of some composition.
      {.Nome = "GradeProdutosComponentes",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "exists (select 1 from COMPOSICAOPRODUTO C where C.FK_GRADEPRODUTO = GRADEPRODUTO.PK)",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 110},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 90},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição", 260}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      // The phases of the order :FK_ORDEMPRODUCAO neither finished (4) nor cancelled (5).
      {.Nome = "FasesOrdemProducaoAbertas",
       .Tabela = "FASESORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "FASESPRODUCAO.DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO = :FK_ORDEMPRODUCAO"
                   " and coalesce(FASESORDEMPRODUCAO.FK_STATUSFASEPRODUCAO, 1) < 4",
       .Colunas = {{"FASESORDEMPRODUCAO.CODIGO", "Fase", 50},
                   {"FASESPRODUCAO.DESCRICAO", "Descrição", 220},
                   {"STATUSFASEPRODUCAO.DESCRICAO", "Status", 120}},
       .Juncao = "join ORDEMPRODUCAO on ORDEMPRODUCAO.PK = FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO"
                 " left outer join FASESPRODUCAO on FASESPRODUCAO.PK = FASESORDEMPRODUCAO.FK_FASESPRODUCAO"
                 " left outer join STATUSFASEPRODUCAO on STATUSFASEPRODUCAO.PK = FASESORDEMPRODUCAO.FK_STATUSFASEPRODUCAO",
       .TabelaEscopo = "ORDEMPRODUCAO"},
      // Every phase of the order :FK_ORDEMPRODUCAO.
      {.Nome = "FasesOrdemProducao",
       .Tabela = "FASESORDEMPRODUCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "FASESPRODUCAO.DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO = :FK_ORDEMPRODUCAO",
       .Colunas = {{"FASESORDEMPRODUCAO.CODIGO", "Código", 50},
                   {"FASESPRODUCAO.DESCRICAO", "Descrição", 220},
                   {"FASESORDEMPRODUCAO.FASEEXTERNA", "Externa", 50}},
       .Juncao = "join ORDEMPRODUCAO on ORDEMPRODUCAO.PK = FASESORDEMPRODUCAO.FK_ORDEMPRODUCAO"
                 " left outer join FASESPRODUCAO on FASESPRODUCAO.PK = FASESORDEMPRODUCAO.FK_FASESPRODUCAO",
       .TabelaEscopo = "ORDEMPRODUCAO"},
      // The company's lots of the variant :FK_GRADEPRODUTO.
      {.Nome = "LotesProdutoEmpresa",
       .Tabela = "LOTEPRODUTO",
       .CampoCodigo = "NUMERO",
       .CampoDescricao = "VALIDADE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "LOTEPRODUTO.FK_GRADEPRODUTO = :FK_GRADEPRODUTO"},
      // The maintenance order's customers of the scope, also found by CNPJ or CPF, with the price table,
      // situation, block and its description and remark, payment condition, first active seller and
      // default contact.
      {.Nome = "ClientesPedidoManutencao",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 240},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 150}},
       .ColunasOcultas = {"ENTIDADES.CNPJ", "ENTIDADES.CPF", "ENTIDADES.FK_TABELAPRECOVENDA", "ENTIDADES.FK_SITUACAO",
                          "ENTIDADES.FK_TIPOBLOQUEIO", "ENTIDADES.OBSERVACAOBLOQUEIO",
                          "TIPOBLOQUEIOENTIDADES.DESCRICAO as DESCRICAOBLOQUEIO", "ENTIDADES.FK_CONDICAOPAGAMENTO",
                          "(select first 1 VENDEDORCLIENTE.FK_VENDEDORES from VENDEDORCLIENTE"
                          " join VENDEDOR on VENDEDOR.PK = VENDEDORCLIENTE.FK_VENDEDORES"
                          " where VENDEDORCLIENTE.FK_ENTIDADES = ENTIDADES.PK and VENDEDOR.ATIVO = 'S'"
                          " order by VENDEDORCLIENTE.PK) as FK_VENDEDORES",
                          "(select first 1 ENTIDADESCONTATO.PK from ENTIDADESCONTATO"
                          " where ENTIDADESCONTATO.FK_ENTIDADES = ENTIDADES.PK and ENTIDADESCONTATO.PADRAO = 'S'"
                          " order by ENTIDADESCONTATO.PK) as FK_CONTATO"},
       .Juncao = "left outer join TIPOBLOQUEIOENTIDADES on TIPOBLOQUEIOENTIDADES.PK = ENTIDADES.FK_TIPOBLOQUEIO"},
      // The company's maintenance quotations but the approved ones, with their customer (through the product
      // row), total and current status.
      {.Nome = "OrcamentosManutencaoMudaStatus",
       .Tabela = "ORCAMENTOMANUTENCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "coalesce((select S.FK_STATUS from P_STATUSATUALORCAMENTOMANUT(ORCAMENTOMANUTENCAO.PK) S), 0) <> 5",
       .Colunas = {{"ORCAMENTOMANUTENCAO.CODIGO", "Orçamento", 70},
                   {"ORCAMENTOMANUTENCAO.DATA", "Emissão", 80},
                   {"ENTIDADES.NOME", "Nome", 240}},
       .ColunasOcultas = {"ORCAMENTOMANUTENCAO.VALORTOTAL",
                          "(select SO.DESCRICAO from SITUACAOORCAMENTOMANUTENCAO SO where SO.PK ="
                          " (select S.FK_STATUS from P_STATUSATUALORCAMENTOMANUT(ORCAMENTOMANUTENCAO.PK) S))"
                          " as DESCRICAOSITUACAO"},
       .Juncao = "left outer join PRODUTOSEMMANUTENCAO on PRODUTOSEMMANUTENCAO.FK_ORCAMENTOMANUTENCAO ="
                 " ORCAMENTOMANUTENCAO.PK left outer join ENTIDADES on ENTIDADES.PK = PRODUTOSEMMANUTENCAO.FK_ENTIDADES"},
      // The company's maintenance orders concluded, invoiced or cancelled whose product still lacks one of its
      // three invoices, with the product row, the product's serial control and the current status.
      {.Nome = "PedidosManutencaoFaturar",
       .Tabela = "PEDIDOMANUTENCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "coalesce((select S.FK_STATUS from P_STATUSATUALPEDIDOMANUT(PEDIDOMANUTENCAO.PK) S), 0)"
                   " in (3, 4, 5) and PRODUTOSEMMANUTENCAO.PK is not null and (PRODUTOSEMMANUTENCAO.FK_NFSREMESSA is"
                   " null or PRODUTOSEMMANUTENCAO.FK_NFSVENDA is null or PRODUTOSEMMANUTENCAO.FK_NFSSERVICO is null)",
       .Colunas = {{"PEDIDOMANUTENCAO.CODIGO", "Código", 80},
                   {"PEDIDOMANUTENCAO.DATA", "Data", 64},
                   {"ENTIDADES.NOME", "Cliente", 250}},
       .ColunasOcultas = {"PRODUTOSEMMANUTENCAO.DESCRICAOPRODUTO", "PRODUTOSEMMANUTENCAO.FK_ENTIDADES",
                          "PRODUTOSEMMANUTENCAO.FK_GRADEPRODUTO", "PRODUTOSEMMANUTENCAO.NUMERODESERIE",
                          "PRODUTOSEMMANUTENCAO.FK_NFSREMESSA", "PRODUTOSEMMANUTENCAO.FK_NFSVENDA",
                          "PRODUTOSEMMANUTENCAO.FK_NFSSERVICO", "PRODUTOS.CONTROLANUMEROSERIE",
                          "GRADEPRODUTO.CODIGOPRODUTO",
                          "(select S.FK_STATUS from P_STATUSATUALPEDIDOMANUT(PEDIDOMANUTENCAO.PK) S) as FK_STATUS"},
       .Juncao = "left outer join PRODUTOSEMMANUTENCAO on PRODUTOSEMMANUTENCAO.FK_PEDIDOMANUTENCAO ="
                 " PEDIDOMANUTENCAO.PK left outer join ENTIDADES on ENTIDADES.PK = PRODUTOSEMMANUTENCAO.FK_ENTIDADES"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = PRODUTOSEMMANUTENCAO.FK_GRADEPRODUTO"
                 " left outer join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"},
      // The company's cancelled maintenance quotations whose product has not been sent back, with the product
      // row, the product's serial control and the customer.
      {.Nome = "OrcamentosManutencaoCancelados",
       .Tabela = "ORCAMENTOMANUTENCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "coalesce((select S.FK_STATUS from P_STATUSATUALORCAMENTOMANUT(ORCAMENTOMANUTENCAO.PK) S), 0) = 6"
                   " and PRODUTOSEMMANUTENCAO.PK is not null and PRODUTOSEMMANUTENCAO.FK_NFSREMESSA is null",
       .Colunas = {{"ORCAMENTOMANUTENCAO.CODIGO", "Código", 80},
                   {"ORCAMENTOMANUTENCAO.DATA", "Data", 64},
                   {"ENTIDADES.NOME", "Cliente", 250}},
       .ColunasOcultas = {"PRODUTOSEMMANUTENCAO.DESCRICAOPRODUTO", "PRODUTOSEMMANUTENCAO.FK_ENTIDADES",
                          "PRODUTOSEMMANUTENCAO.FK_GRADEPRODUTO", "PRODUTOSEMMANUTENCAO.NUMERODESERIE",
                          "PRODUTOS.CONTROLANUMEROSERIE", "GRADEPRODUTO.CODIGOPRODUTO"},
       .Juncao = "left outer join PRODUTOSEMMANUTENCAO on PRODUTOSEMMANUTENCAO.FK_ORCAMENTOMANUTENCAO ="
                 " ORCAMENTOMANUTENCAO.PK left outer join ENTIDADES on ENTIDADES.PK = PRODUTOSEMMANUTENCAO.FK_ENTIDADES"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = PRODUTOSEMMANUTENCAO.FK_GRADEPRODUTO"
                 " left outer join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS"},
      // The company's maintenance orders but the cancelled ones, with their customer, total and current status.
      {.Nome = "PedidosManutencaoMudaStatus",
       .Tabela = "PEDIDOMANUTENCAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "coalesce((select S.FK_STATUS from P_STATUSATUALPEDIDOMANUT(PEDIDOMANUTENCAO.PK) S), 0) <> 5",
       .Colunas = {{"PEDIDOMANUTENCAO.CODIGO", "Pedido", 70},
                   {"PEDIDOMANUTENCAO.DATA", "Emissão", 80},
                   {"ENTIDADES.NOME", "Nome", 240}},
       .ColunasOcultas = {"PEDIDOMANUTENCAO.VALORTOTAL",
                          "(select SP.DESCRICAO from SITUACAOPEDIDOMANUTENCAO SP where SP.PK ="
                          " (select S.FK_STATUS from P_STATUSATUALPEDIDOMANUT(PEDIDOMANUTENCAO.PK) S))"
                          " as DESCRICAOSITUACAO"},
       .Juncao = "left outer join PRODUTOSEMMANUTENCAO on PRODUTOSEMMANUTENCAO.FK_PEDIDOMANUTENCAO ="
                 " PEDIDOMANUTENCAO.PK left outer join ENTIDADES on ENTIDADES.PK = PRODUTOSEMMANUTENCAO.FK_ENTIDADES"},
      // A quotation's statuses a user may set by hand (the approval's own, 5, left out), and every order's.
      {.Nome = "SituacoesOrcamentoManutencaoMudaStatus",
       .Tabela = "SITUACAOORCAMENTOMANUTENCAO",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO",
       .Condicao = "SITUACAOORCAMENTOMANUTENCAO.PK <> 5"},
      {.Nome = "SituacoesOrcamentoManutencao",
       .Tabela = "SITUACAOORCAMENTOMANUTENCAO",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO"},
      {.Nome = "SituacoesPedidoManutencao",
       .Tabela = "SITUACAOPEDIDOMANUTENCAO",
       .CampoCodigo = "PK",
       .CampoDescricao = "DESCRICAO"},
      // The maintenance order's active variants of the scope, also found by barcode, with the product's
      // serial, batch and stock control flags and type.
      {.Nome = "GradeProdutosManutencao",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S'",
       .Colunas = {{"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 120},
                   {"GRADEPRODUTO.CODIGOBARRA", "Código Barra", 110},
                   {"GRADEPRODUTO.REFERENCIA", "Referência", 90},
                   {"GRADEPRODUTO.DESCRICAOALTERNATIVA", "Descrição Alternativa", 240}},
       .ColunasOcultas = {"PRODUTOS.CONTROLANUMEROSERIE", "PRODUTOS.CONTROLALOTEPRODUTO", "PRODUTOS.CONTROLAESTOQUE",
                          "PRODUTOS.FK_TIPOPRODUTO"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},
      // The rental's customers of the scope, with their payment condition and type and their first
      // contact's name by contact code.
      {.Nome = "ClientesDaLocacao",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .ColunasOcultas = {"ENTIDADES.FK_CONDICAOPAGAMENTO",
                          "(select first 1 CLIENTES.FK_TIPOPAGAMENTORECEBIMENTO from CLIENTES"
                          " where CLIENTES.FK_ENTIDADES = ENTIDADES.PK) as FK_TIPOPAGAMENTORECEBIMENTO",
                          "(select first 1 ENTIDADESCONTATO.NOME from ENTIDADESCONTATO"
                          " where ENTIDADESCONTATO.FK_ENTIDADES = ENTIDADES.PK order by ENTIDADESCONTATO.CODIGO)"
                          " as NOMECONTATO"}},
      {"StatusRenovacao", "STATUSRENOVACAO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The contract's customers and guarantors of the scope, from the second character.
      {.Nome = "ClientesContrato",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .MinimoParaSelect = 2},
      // A contract item's product: the active variants of the scope, from the third character.
      {.Nome = "GradeProdutosContrato",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .CondicaoLista = "GRADEPRODUTO.ATIVO = 'S'",
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .MinimoParaSelect = 3},
      {"TiposOcorrenciaContrato", "TIPOOCORRENCIAITENSCONTRATO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The company's delivery schedules by code, with their trip's data.
      {.Nome = "ProgramacoesEntregaEmpresa",
       .Tabela = "PROGRAMACAOENTREGA",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "MOTORISTA",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"PROGRAMACAOENTREGA.CODIGO", "Código", 60},
                   {"PROGRAMACAOENTREGA.DATA", "Data", 70},
                   {"PROGRAMACAOENTREGA.DATASAIDA", "Data Saída", 70},
                   {"PROGRAMACAOENTREGA.HORASAIDA", "Hora Saída", 60},
                   {"PROGRAMACAOENTREGA.MOTORISTA", "Motorista", 160},
                   {"VEICULOS.PLACA", "Placa", 70},
                   {"VEICULOS.DESCRICAO", "Veículo", 160}},
       .Juncao = "left outer join VEICULOS on VEICULOS.PK = PROGRAMACAOENTREGA.FK_VEICULOS"},
      // The vehicles of the scope by plate.
      {.Nome = "VeiculosPorPlaca",
       .Tabela = "VEICULOS",
       .CampoCodigo = "PLACA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadVeiculos"},
      // The company's contracts by code with their customers.
      {.Nome = "ContratosDaEmpresa",
       .Tabela = "CONTRATOS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"CONTRATOS.CODIGO", "Código", 70}, {"ENTIDADES.NOME", "Cliente", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = CONTRATOS.FK_ENTIDADES"},
      {"GruposObjetosContrato", "GRUPOOBJETOSLOCACAO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadGruposObjetosLocacao"},
      // The rental objects a contract covers: the scope's, the active ones offered.
      {.Nome = "ObjetosLocacaoContrato",
       .Tabela = "OBJETOSLOCACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadObjetosLocacao",
       .CondicaoLista = "OBJETOSLOCACAO.ATIVO = 'S'"},
      // The company's rentals a rental (:PK) of the customer :FK_ENTIDADES starting on :DATAINICIO may
      // renew: the customer's, not itself, ended before that start and renewed by no other rental.
      {.Nome = "LocacoesOrigemRenovacao",
       .Tabela = "LOCACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DATATERMINO",
       .Escopo = TEscopoEmpresa::Empresa,
       .CondicaoLista = "LOCACAO.FK_ENTIDADES = :FK_ENTIDADES and LOCACAO.PK <> :PK"
                        " and LOCACAO.DATATERMINO < :DATAINICIO and not exists (select 1 from LOCACAO X"
                        " where X.FK_ORIGEMRENOVACAO = LOCACAO.PK and X.PK <> :PK)",
       .Colunas = {{"LOCACAO.CODIGO", "Código", 70},
                   {"LOCACAO.DATAINICIO", "Início", 80},
                   {"LOCACAO.DATATERMINO", "Término", 80}}},
      // The rented objects: the active variants of the scope that are no service (type 10).
      // A standalone service's customers of the scope, from the second character.
      {.Nome = "ClientesServicosAvulsos",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .MinimoParaSelect = 2},
      // A pre-invoice's customers of the scope, from the second character, with
      // the documents and the first address's city and state.
      {.Nome = "ClientesPreNota",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.CNPJ", "CNPJ", 120},
                   {"ENTIDADES.CPF", "CPF", 100},
                   {"ENTIDADESENDERECOS.CIDADE", "Cidade", 120},
                   {"ESTADOS.SIGLAESTADOS", "UF", 30}},
       .Juncao = "left outer join ENTIDADESENDERECOS on ENTIDADESENDERECOS.PK = (select first 1 X.PK from"
                 " ENTIDADESENDERECOS X where X.FK_ENTIDADES = ENTIDADES.PK order by X.PK)"
                 " left outer join ESTADOS on ESTADOS.PK = ENTIDADESENDERECOS.FK_ESTADOS",
       .MinimoParaSelect = 2},
      // The active products of the scope whose billing months are kept, from the third character.
      {.Nome = "ProdutosCobrancaServicos",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "PRODUTOS.ATIVO = 'S'",
       .MinimoParaSelect = 3},
      {.Nome = "GradeProdutosLocacao",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadProdutos",
       .Condicao = "GRADEPRODUTO.ATIVO = 'S' and PRODUTOS.FK_TIPOPRODUTO is distinct from 10",
       .ColunasOcultas = {"PRODUTOS.FK_UNIDADEESTOQUE", "PRODUTOS.FK_UNIDADESAIDA"},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS"},      // The company's rentals with their customers.
      {.Nome = "LocacoesDaEmpresa",
       .Tabela = "LOCACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DATAINICIO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Colunas = {{"LOCACAO.CODIGO", "Código", 70},
                   {"LOCACAO.DATAINICIO", "Início", 80},
                   {"LOCACAO.DATATERMINO", "Término", 80},
                   {"ENTIDADES.NOME", "Cliente", 260}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = LOCACAO.FK_ENTIDADES"},
      ItensNotaDaLocacao("ItensNotaRemessaLocacao", "ITENSNOTAFISCALSAIDA", "NOTAFISCALSAIDA", "FK_GRADEPRODUTOS",
                         "FK_ITENSNOTAREMESSA", "NOTAFISCALSAIDA.DATAEMISSAO <= :DATATERMINO",
                         "FK_OPNOTAFISCALREMESSALOCACAO"),
      ItensNotaDaLocacao("ItensNotaRetornoPropriaLocacao", "ITENSNOTAFISCALSAIDA", "NOTAFISCALSAIDA",
                         "FK_GRADEPRODUTOS", "FK_ITENSNOTARETORNOPROPRIA", "NOTAFISCALSAIDA.DATAEMISSAO >= :DATAINICIO",
                         "FK_OPNOTAFISCALRETORNOLOCACAO"),
      ItensNotaDaLocacao("ItensNotaRetornoClienteLocacao", "ITENSNOTAENTRADA", "NOTAFISCALENTRADA", "FK_GRADEPRODUTO",
                         "FK_ITENSNOTARETORNOCLIENTE", "NOTAFISCALENTRADA.DATAEMISSAO >= :DATAINICIO", ""),
      // The scope's sale tables with the main table each follows and its difference.
      {.Nome = "TabelaPrecoVendaDerivada",
       .Tabela = "TABELAPRECOVENDA",
       .CampoCodigo = "CODIGOTABELAPRECO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadTabelaPrecoVenda",
       .ColunasOcultas = {"TABELAPRECOVENDA.FK_TABELAPRECOPRINCIPAL", "TABELAPRECOVENDA.PERCDIFTABPRINCIPAL"}},
      // The scope's products without grid items: the families whose code begins their products' codes.
      {.Nome = "FamiliasProduto",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "not exists(select 1 from GRADEPRODUTO F where F.FK_PRODUTOS = PRODUTOS.PK)",
       .LinhasDaEmpresaNoGrupo = true},
      // Every product of the scope, as the family of grid item codes.
      {.Nome = "ProdutosFamiliaGrade",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .LinhasDaEmpresaNoGrupo = true},
      // The scope's products with grid items that a sale table prices (listed
      // with their barcode and reference): the code begins with :sCodigoFamilia, of the brand :iFK_Marcas, supplied
      // by :iFK_Entidades and in the group :iFK_GrupoProdutos, each unless 0. The supplier's and group's
      // conditions are written "+ 0" so each product is looked up by its own key only.
      {.Nome = "ProdutosPrecoVenda",
       .Tabela = "PRODUTOS",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "exists(select 1 from GRADEPRODUTO F where F.FK_PRODUTOS = PRODUTOS.PK)"
                   " and PRODUTOS.CODIGOPRODUTO starting with coalesce(cast(:sCodigoFamilia as varchar(60)), '')"
                   " and (cast(:iFK_Marcas as integer) = 0 or PRODUTOS.FK_MARCAS = :iFK_Marcas)"
                   " and (cast(:iFK_Entidades as integer) = 0 or exists(select 1 from FORNECEDORPRODUTO FP"
                   " where FP.FK_PRODUTOS = PRODUTOS.PK and FP.FK_ENTIDADES + 0 = :iFK_Entidades))"
                   " and (cast(:iFK_GrupoProdutos as integer) = 0 or exists(select 1 from GRUPOPORPRODUTO GP"
                   " where GP.FK_PRODUTOS = PRODUTOS.PK and GP.FK_GRUPOPRODUTOS + 0 = :iFK_GrupoProdutos))",
       .Colunas = {{"PRODUTOS.CODIGOPRODUTO", "Código"},
                   {"PRODUTOS.CODIGOBARRA", "Código de Barras"},
                   {"PRODUTOS.REFERENCIA", "Referência"},
                   {"PRODUTOS.DESCRICAO", "Descrição"}},
       .LinhasDaEmpresaNoGrupo = true},
      // The same for the grid items: their own code begins with the family.
      {.Nome = "GradeProdutosPrecoVenda",
       .Tabela = "GRADEPRODUTO",
       .CampoCodigo = "CODIGOPRODUTO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Condicao = "GRADEPRODUTO.CODIGOPRODUTO starting with coalesce(cast(:sCodigoFamilia as varchar(60)), '')"
                   " and (cast(:iFK_Marcas as integer) = 0 or PRODUTOS.FK_MARCAS = :iFK_Marcas)"
                   " and (cast(:iFK_Entidades as integer) = 0 or exists(select 1 from FORNECEDORPRODUTO FP"
                   " where FP.FK_PRODUTOS = PRODUTOS.PK and FP.FK_ENTIDADES + 0 = :iFK_Entidades))"
                   " and (cast(:iFK_GrupoProdutos as integer) = 0 or exists(select 1 from GRUPOPORPRODUTO GP"
                   " where GP.FK_PRODUTOS = PRODUTOS.PK and GP.FK_GRUPOPRODUTOS + 0 = :iFK_GrupoProdutos))",
       .Colunas = {{"GRADEPRODUTO.CODIGOBARRA", "Código de Barras"},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código"},
                   {"GRADEPRODUTO.REFERENCIA", "Referência"},
                   {"GRADEPRODUTO.DESCRICAO", "Descrição"}},
       .Juncao = "join PRODUTOS on PRODUTOS.PK = GRADEPRODUTO.FK_PRODUTOS",
       .TabelaEscopo = "PRODUTOS",
       .LinhasDaEmpresaNoGrupo = true},
      // The current company's contracts, of the customer :FK_ENTIDADES unless 0, with the customer's name.
      {.Nome = "ContratosPorCliente",
       .Tabela = "CONTRATOS",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "ENTIDADES.NOME",
       .Escopo = TEscopoEmpresa::Empresa,
       .Rotina = "AbreCadContratos",
       .Condicao = "(coalesce(cast(:FK_ENTIDADES as integer), 0) = 0 or CONTRATOS.FK_ENTIDADES = :FK_ENTIDADES)",
       .Colunas = {{"CONTRATOS.CODIGO", "Código", 70},
                   {"ENTIDADES.NOME", "Cliente", 260},
                   {"CONTRATOS.DESCRICAO", "Descrição", 200}},
       .Juncao = "left outer join ENTIDADES on ENTIDADES.PK = CONTRATOS.FK_ENTIDADES"},
      // The scope's rental objects, inactive ones too (filters of queries and reports).
      {.Nome = "ObjetosLocacaoFiltro",
       .Tabela = "OBJETOSLOCACAO",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadObjetosLocacao"},
      // The statuses of payable and receivable installments.
      {.Nome = "StatusParcelas", .Tabela = "STATUSPARCPAGARRECEBER", .CampoCodigo = "PK", .CampoDescricao = "DESCRICAO"},
      // A delivery schedule's vehicles of the company or its group, by plate.
      {.Nome = "VeiculosProgramacaoEntrega",
       .Tabela = "VEICULOS",
       .CampoCodigo = "PLACA",
       .CampoDescricao = "DESCRICAO",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadVeiculos",
       .Colunas = {{"VEICULOS.PLACA", "Placa", 80}, {"VEICULOS.DESCRICAO", "Descrição", 220}}},
      // A stop's customers of the scope, from the second character, also by CNPJ or CPF.
      {.Nome = "ClientesProgramacaoEntrega",
       .Tabela = "ENTIDADES",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "NOME",
       .Escopo = TEscopoEmpresa::Grupo,
       .Rotina = "AbreCadClientes",
       .Condicao = "ENTIDADES.CLIENTE = 'S'",
       .Colunas = {{"ENTIDADES.CODIGO", "Código", 60},
                   {"ENTIDADES.NOME", "Nome", 220},
                   {"ENTIDADES.NOMEREDUZIDO", "Nome Fantasia", 140}},
       .ColunasOcultas = {"ENTIDADES.CNPJ", "ENTIDADES.CPF"},
       .MinimoParaSelect = 2},
      // The company's sales orders of the stop's customer :FK_ENTIDADES; the
      // list offers those approved, to be shipped or shipped in part (or new
      // ones where the company approves none) with a delivery still to
      // schedule, and the order of the delivery :FK_ENTREGAGRAVADA the item
      // was saved with.
      {.Nome = "PedidosVendaProgramacaoEntrega",
       .Tabela = "PEDIDOVENDA",
       .CampoCodigo = "NUMEROPEDIDOVENDA",
       .CampoDescricao = "NUMEROPEDIDOCLIENTE",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "PEDIDOVENDA.FK_ENTIDADES = :FK_ENTIDADES",
       .CondicaoLista = "((PEDIDOVENDA.FK_SITUACAOPEDIDO in (2, 6, 7) or (PEDIDOVENDA.FK_SITUACAOPEDIDO = 1 and"
                        " coalesce((select first 1 L.APROVACAOPEDIDOVENDA from CONFIGURACAOLOJA L"
                        " where L.FK_EMPRESAS = PEDIDOVENDA.FK_EMPRESAS), 'N') = 'N'))"
                        " and exists(select 1 from ITENSPEDIDOVENDA I join ENTREGAPEDIDOVENDA E on"
                        " E.FK_ITENSPEDIDOVENDA = I.PK where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK and E.SALDOAENTREGAR > 0))"
                        " or exists(select 1 from ITENSPEDIDOVENDA I join ENTREGAPEDIDOVENDA E on"
                        " E.FK_ITENSPEDIDOVENDA = I.PK where I.FK_PEDIDOVENDA = PEDIDOVENDA.PK"
                        " and E.PK = :FK_ENTREGAGRAVADA)",
       .Colunas = {{"PEDIDOVENDA.NUMEROPEDIDOVENDA", "Pedido", 70},
                   {"PEDIDOVENDA.DATAEMISSAO", "Emissão", 80},
                   {"PEDIDOVENDA.NUMEROPEDIDOCLIENTE", "Ped.Cliente", 100},
                   {"PEDIDOVENDA.TOTALLIQUIDO", "Total Líquido", 90}}},
      // The planned deliveries of the items of the order :PKPEDIDOVENDA (of the
      // company); the list offers those with a balance still to schedule and
      // the one :FK_ENTREGAGRAVADA the item was saved with.
      {.Nome = "EntregasPedidoProgramacao",
       .Tabela = "ENTREGAPEDIDOVENDA",
       .CampoCodigo = "ITENSPEDIDOVENDA.CODIGOITEM",
       .CampoDescricao = "ITENSPEDIDOVENDA.DESCRICAOPRODUTO",
       .Escopo = TEscopoEmpresa::Empresa,
       .Condicao = "ITENSPEDIDOVENDA.FK_PEDIDOVENDA = :PKPEDIDOVENDA",
       .CondicaoLista = "(ENTREGAPEDIDOVENDA.SALDOAENTREGAR > 0 or ENTREGAPEDIDOVENDA.PK = :FK_ENTREGAGRAVADA)",
       .Colunas = {{"ITENSPEDIDOVENDA.CODIGOITEM", "Item", 50},
                   {"ENTREGAPEDIDOVENDA.CODIGOENTREGA", "Entrega", 50},
                   {"GRADEPRODUTO.CODIGOPRODUTO", "Código Produto", 120},
                   {"ITENSPEDIDOVENDA.DESCRICAOPRODUTO", "Descrição", 260},
                   {"UNIDADEMEDIDA.CODIGOUNIDADE", "Un.", 40}},
       .ColunasOcultas = {"ENTREGAPEDIDOVENDA.SALDOAENTREGAR"},
       .Juncao = "join ITENSPEDIDOVENDA on ITENSPEDIDOVENDA.PK = ENTREGAPEDIDOVENDA.FK_ITENSPEDIDOVENDA"
                 " join PEDIDOVENDA on PEDIDOVENDA.PK = ITENSPEDIDOVENDA.FK_PEDIDOVENDA"
                 " left outer join GRADEPRODUTO on GRADEPRODUTO.PK = ITENSPEDIDOVENDA.FK_GRADEPRODUTOS"
                 " left outer join UNIDADEMEDIDA on UNIDADEMEDIDA.PK = ITENSPEDIDOVENDA.FK_UNIDADEMEDIDA",
       .TabelaEscopo = "PEDIDOVENDA"},
      // The packing types, of no company.
      {.Nome = "TipoEmbalagem",
       .Tabela = "TIPOEMBALAGEM",
       .CampoCodigo = "CODIGO",
       .CampoDescricao = "DESCRICAO"},
  };
  return Lookups;
}

const DefinicaoLookup& ProcuraLookup(const std::string& Nome) {
  for (const DefinicaoLookup& L : CatalogoLookups())
    if (L.Nome == Nome) return L;
  throw std::logic_error("Lookup desconhecido: " + Nome);
}

const DefinicaoLookup* LookupDoNome(const std::string& Nome) {
  static const std::map<std::string, const DefinicaoLookup*> PorNome = [] {
    std::map<std::string, const DefinicaoLookup*> M;
    for (const DefinicaoLookup& L : CatalogoLookups()) M.emplace(L.Nome, &L);
    return M;
  }();
  const auto It = PorNome.find(Nome);
  return It == PorNome.end() ? nullptr : It->second;
}

namespace {

// The screens that name each lookup.
const std::map<std::string, std::set<std::string>>& TelasDosLookups() {
  static const std::map<std::string, std::set<std::string>> Telas = [] {
    std::map<std::string, std::set<std::string>> M;
#define LOOKUP_TELA(Lookup, Tela) M[#Lookup].insert(#Tela);
#include "regras/lookups/TelasDosLookups.def"
#undef LOOKUP_TELA
    return M;
  }();
  return Telas;
}

}  // namespace

std::vector<std::string> FormsDoLookup(const DefinicaoLookup& L) {
  std::set<std::string> Forms;
  if (L.Rotina.rfind("Abre", 0) == 0) Forms.insert(L.Rotina.substr(4));
  if (const auto It = TelasDosLookups().find(L.Nome); It != TelasDosLookups().end())
    Forms.insert(It->second.begin(), It->second.end());
  return {Forms.begin(), Forms.end()};
}

bool LookupDeTodos(const DefinicaoLookup& L) { return EscopoDasChaves(L) == TEscopoEmpresa::Nenhum; }

std::vector<std::string> ColunasDoLookup(const DefinicaoLookup& L) {
  const std::string T = L.Tabela + ".";
  std::vector<std::string> Colunas;
  const auto Acrescenta = [&Colunas](const std::string& Coluna) {
    if (std::find(Colunas.begin(), Colunas.end(), Coluna) == Colunas.end()) Colunas.push_back(Coluna);
  };
  // A column of a joined table is named with its table.
  for (const std::string& C : {L.Chave, L.CampoCodigo, L.CampoDescricao})
    Acrescenta(C.find('.') == std::string::npos ? T + C : C);
  for (const DefinicaoColunaLookup& C : L.Colunas) Acrescenta(C.Campo);
  for (const std::string& C : L.ColunasOcultas) Acrescenta(C);
  return Colunas;
}

std::string NomeColunaLookup(const std::string& Coluna) {
  if (const size_t As = Coluna.rfind(" as "); As != std::string::npos) return Coluna.substr(As + 4);
  return Coluna.substr(Coluna.find('.') + 1);
}

std::vector<std::string> NomesParametros(const std::string& Texto) {
  std::vector<std::string> Nomes;
  const auto Identificador = [](char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
  };
  bool Aspas = false;
  for (size_t I = 0; I < Texto.size(); ++I) {
    if (Texto[I] == '\'') Aspas = !Aspas;
    if (Aspas || Texto[I] != ':') continue;
    size_t Fim = I + 1;
    while (Fim < Texto.size() && Identificador(Texto[Fim])) ++Fim;
    std::string Nome = Texto.substr(I + 1, Fim - I - 1);
    const auto Igual = [&Nome](const std::string& Outro) { return Utf8::IguaisSemCaixa(Outro, Nome); };
    if (!Nome.empty() && std::none_of(Nomes.begin(), Nomes.end(), Igual)) Nomes.push_back(std::move(Nome));
    I = Fim - 1;
  }
  return Nomes;
}

TEscopoEmpresa EscopoDasChaves(const DefinicaoLookup& L) {
  if (L.Escopo != TEscopoEmpresa::Nenhum) return L.Escopo;
  std::string Textos = L.Condicao + " " + L.CondicaoLista + " " + L.Juncao;
  for (const std::string& C : L.ColunasOcultas) Textos += " " + C;
  for (const std::string& Nome : NomesParametros(Textos))
    if (Utf8::IguaisSemCaixa(Nome, "FK_EMPRESAS") || Utf8::IguaisSemCaixa(Nome, "FK_GRUPOEMPRESAS"))
      return TEscopoEmpresa::Grupo;
  return TEscopoEmpresa::Nenhum;
}

std::vector<std::string> ParametrosDoLookup(const DefinicaoLookup& L) {
  std::string Textos = L.Condicao + " " + L.CondicaoLista + " " + L.Juncao;
  for (const std::string& C : L.ColunasOcultas) Textos += " " + C;
  std::vector<std::string> Nomes;
  for (std::string& Nome : NomesParametros(Textos))
    if (!Utf8::IguaisSemCaixa(Nome, "FK_EMPRESAS") && !Utf8::IguaisSemCaixa(Nome, "FK_GRUPOEMPRESAS"))
      Nomes.push_back(std::move(Nome));
  return Nomes;
}
