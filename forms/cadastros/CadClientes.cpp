// The customers: the entity row with its addresses, phones, internet
// addresses, contacts, bank accounts, sellers, own product codes and
// attached documents, saved together in one server transaction.
#include "Lib/core/DMKovraLoja.h"
#include "forms/cadastros/CadClientesRegras.h"
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/Field.h"

namespace R = RegrasClientes;
namespace RH = RegrasRecursosHumanos;

namespace {

using T = TTipoCampo;

DefinicaoCampo Texto(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                     int TamanhoDigitado = 0) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .TamanhoDigitado = TamanhoDigitado,
          .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Maiusculo(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                         int TamanhoDigitado = 0) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .TamanhoDigitado = TamanhoDigitado,
          .Maiusculas = true, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Mascara(const char* Campo, const char* Caption, int Tamanho, const char* Picture,
                       bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .TamanhoDigitado = Tamanho + 2, .Picture = Picture,
          .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Data(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Data, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Numero(const char* Campo, const char* Caption, const char* Picture, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Numero, .Picture = Picture, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo SimNao(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::SimNao, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Lookup(const char* Campo, const char* Caption, const char* Lookup, bool Obrigatorio = false,
                      bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Lookup, .Obrigatorio = Obrigatorio, .Lookup = Lookup,
          .MesmaLinha = MesmaLinha};
}

// Rows the database keys on insert; the customer's product codes take
// theirs from the client.
DefinicaoDetalhe Detalhe(const char* Nome, const char* Caption, const char* Aninhado, const char* Pagina,
                         std::vector<DefinicaoCampo> Campos, std::vector<DefinicaoColuna> Colunas,
                         const char* CampoChave = "", const char* Generator = "") {
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = Aninhado,
          .Pagina = Pagina,
          .Generator = Generator,
          .CampoChave = CampoChave,
          .AceitaRepetidos = !*CampoChave,
          .Campos = std::move(Campos),
          .Colunas = std::move(Colunas)};
}

bool Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

extern const DefinicaoTela CadClientes{
    .Classe = "TCadClientes",
    .Caption = "Clientes",
    .Rotina = "AbreCadClientes",
    .Modulo = "DMCadClientes",
    .Provedor = "dspCadClientes",
    .DataSet = "cdsEntidades",
    .Barra = {.Nome = "TBarClientes",
              .Tabela = "ENTIDADES",
              .Generator = "G_ENTIDADES",
              .Numeracao = "CLIENTES/FORNECEDORES",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelConsultaEntidades",
              .CamposPesquisa = "NOME|Nome;CODIGO|Código;NOMEREDUZIDO|Nome Fantasia;DATACADASTRO|Data de Cadastro;"
                                "CNPJ|CNPJ;CPF|CPF;INSCRICAOESTADUAL|Inscrição Estadual;RG|RG;"
                                "PESSOAJURIDICA|Pessoa Jurídica;DESCRICAOGRUPOCLIENTE|Grupo de Clientes;"
                                "DESCRICAOSITUACAO|Situação;DESCRICAOTIPOBLOQUEIO|Tipo de Bloqueio;"
                                "DESCRICAOCONCEITO|Conceito;OBSERVACAO|Observação;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Nome", .Caption = "Razão Social", .Tamanho = 60, .TamanhoDigitado = 50, .Maiusculas = true,
                .Obrigatorio = true, .MesmaLinha = true},
               Data("DataCadastro", "Cadastro", true),
               {.Campo = "NomeReduzido", .Caption = "Nome Fantasia", .Tamanho = 30, .Maiusculas = true,
                .Obrigatorio = true},
               Lookup("Fk_Situacao", "Situação", "SituacaoEntidades", true, true),
               Lookup("Fk_GrupoEntidadesCliente", "Grupo Cliente", "GrupoClientes"),
               Lookup("FK_Regiao", "Região", "Regiao", false, true)},
    .Paginas =
        {{.Nome = "TabPrincipal",
          .Caption = "Principal",
          .Campos = {{.Campo = "PessoaJuridica", .Caption = "Pessoa", .Tipo = T::Opcoes, .Nome = "DBRGPessoa",
                      .Obrigatorio = true, .Opcoes = {{"Física", "N"}, {"Jurídica", "S"}}}},
          .Grupos = {{.Nome = "GrpPessoaJuridica",
                      .Caption = "Pessoa Jurídica",
                      .Campos = {{.Campo = "CNPJ", .Caption = "C.N.P.J.", .Tipo = T::Cnpj, .Tamanho = 18, .TamanhoDigitado = 20},
                                 Maiusculo("InscricaoEstadual", "Inscrição Estadual", 20, true),
                                 Maiusculo("InscricaoCCM", "CCM", 15, true)}},
                     {.Nome = "GrpPessoaFisica",
                      .Caption = "Pessoa Física",
                      .Campos = {Mascara("CPF", "CPF", 14, "999.999.999-99"), Maiusculo("RG", "R.G.", 15, true)}},
                     {.Nome = "GrpPais",
                      .Caption = "País",
                      .Campos = {Lookup("Fk_Paises", "País", "Paises", true),
                                 Maiusculo("DocumentoEstrangeiro", "Documento Estrangeiro", 20, true),
                                 SimNao("SimplesNacional", "Simples Nacional", true)}}}},
         {.Nome = "TabContatos", .Caption = "Contatos"},
         {.Nome = "TabDadosBancarios", .Caption = "Dados Bancários"},
         {.Nome = "TabComercial",
          .Caption = "Comercial",
          .Campos = {Lookup("Fk_TabelaPrecoVenda", "Tabela de Preço", "TabelaPrecoVenda"),
                     Numero("AcrescimoVenda", "% Acrésc.", "999,99", true),
                     Numero("LimiteCredito", "Limite Crédito", "999.999.999.999,99", true),
                     Lookup("Fk_CondicaoPagamento", "Condição de Pagamento", "CondicaoPagamentoReceber"),
                     Lookup("Fk_TipoBloqueio", "Bloqueado", "TipoBloqueioEntidades", true),
                     Data("DataBloqueio", "Data Bloqueio", true),
                     Texto("ObservacaoBloqueio", "Observação do Bloqueio", 200, false, 60),
                     Data("Data1aCompra", "1a.Compra"), Data("DataUltimaCompra", "Últ.Compra", true),
                     Numero("ValorUltimaCompra", "Vlr Últ.Compra", "999.999.999.999,99", true),
                     Lookup("Fk_TipoConceito", "Conceito", "TipoConceitoEntidades"),
                     Texto("ObsConceito", "Observação do Conceito", 40, true)}},
         {.Nome = "TabComplemento",
          .Caption = "Complemento",
          .Campos = {Lookup("Fk_EntidadesTransportadora", "Transportadora padrão", "Transportadoras")}},
         {.Nome = "TabProdutos",
          .Caption = "Produtos",
          .Visivel = [] { return Configuracao("UtilizaCodigoProdutoCliente"); }},
         {.Nome = "TabObservacoes",
          .Caption = "Observações",
          .Campos = {{.Campo = "Observacao", .Caption = "Observações", .Tipo = T::Memo, .Tamanho = 8192,
                      .TamanhoDigitado = 80}}},
         {.Nome = "TabDocumentos", .Caption = "Documentos"}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
                {.Campo = "NomeReduzido", .Titulo = "Nome Fantasia", .Largura = 20},
                {.Campo = "CNPJ", .Titulo = "C.N.P.J.", .Largura = 18},
                {.Campo = "InscricaoEstadual", .Titulo = "Inscrição Estadual", .Largura = 15},
                {.Campo = "CPF", .Titulo = "C.P.F.", .Largura = 14},
                {.Campo = "DataCadastro", .Titulo = "Data Cadastro", .Largura = 10},
                {.Campo = "PessoaJuridica", .Titulo = "Pessoa Juridica", .Largura = 3},
                {.Campo = "DescricaoConceito", .Titulo = "Conceito", .Largura = 15},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação", .Largura = 15},
                {.Campo = "DescricaoTipoBloqueio", .Titulo = "Tipo Bloqueio", .Largura = 15}},
    .Detalhes =
        {Detalhe("ClienteEndereco", "Endereços", "QEnderecos", "TabPrincipal",
                 {Lookup("FK_TipoEnderecos", "Tipo", "TipoEndereco", true),
                  Mascara("CEP", "CEP", 9, "99999-999", true), Maiusculo("Endereco", "Endereço", 40, true),
                  Maiusculo("Numero", "Número", 6, true), Maiusculo("Complemento", "Complemento", 20),
                  Maiusculo("Bairro", "Bairro", 20, true), Maiusculo("Cidade", "Município", 20, true),
                  Numero("CodigoMunicipio", "Código IBGE", "9999999", true),
                  Lookup("FK_Estados", "Estado", "Estados"),
                  {.Campo = "CNPJ", .Caption = "CNPJ Entrega / Retirada", .Tipo = T::Cnpj, .Tamanho = 18,
                   .TamanhoDigitado = 20, .MesmaLinha = true}},
                 {{.Campo = "DescricaoTipoEndereco", .Titulo = "Tipo", .Largura = 12},
                  {.Campo = "Endereco", .Titulo = "Endereço", .Largura = 30},
                  {.Campo = "Numero", .Titulo = "Número", .Largura = 6},
                  {.Campo = "Bairro", .Titulo = "Bairro", .Largura = 15},
                  {.Campo = "Cidade", .Titulo = "Município", .Largura = 15},
                  {.Campo = "CEP", .Titulo = "CEP", .Largura = 9}}),
         Detalhe("ClienteTelefone", "Telefones", "QTelefones", "TabPrincipal",
                 {Lookup("FK_TipoTelefone", "Tipo", "TipoTelefone", true),
                  {.Campo = "Telefone", .Caption = "Telefone", .Tamanho = 15, .Obrigatorio = true,
                   .Picture = "(99)99999-9999", .MesmaLinha = true},
                  Maiusculo("Ramal", "Ramal", 6, true)},
                 {{.Campo = "DescricaoTipoTelefone", .Titulo = "Tipo", .Largura = 11},
                  {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
                  {.Campo = "Ramal", .Titulo = "Ramal", .Largura = 6}}),
         Detalhe("ClienteEnderecoInternet", "Endereços Internet", "QInternet", "TabPrincipal",
                 {Lookup("FK_TipoEnderecoInternet", "Tipo", "TipoEnderecoInternet", true),
                  {.Campo = "EnderecoInternet", .Caption = "Endereço", .Tamanho = 200, .TamanhoDigitado = 40,
                   .Obrigatorio = true, .MesmaLinha = true},
                  SimNao("EmissaoNFe", "Emissão NF-e"), SimNao("Financeiro", "Financeiro", true)},
                 {{.Campo = "DescricaoInternet", .Titulo = "Tipo", .Largura = 10},
                  {.Campo = "EnderecoInternet", .Titulo = "Endereço", .Largura = 40},
                  {.Campo = "EmissaoNFe", .Titulo = "NF-e", .Largura = 4},
                  {.Campo = "Financeiro", .Titulo = "Financeiro", .Largura = 4}}),
         Detalhe("ClienteContatos", "Contatos", "QContatos", "TabContatos",
                 {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 3},
                  {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .TamanhoDigitado = 40, .Maiusculas = true,
                   .Obrigatorio = true, .MesmaLinha = true},
                  Lookup("FK_TipoContato", "Tipo", "TipoContato"), Texto("Telefone", "Telefone", 40, true, 20),
                  Texto("Fax", "Fax", 15, true), Texto("Email", "E-mail", 80, false, 40),
                  Maiusculo("Funcao", "Função", 30, true), Texto("Departamento", "Departamento", 200, false, 30),
                  Texto("Celular", "Celular", 40, true, 20), Texto("Skype", "Skype", 80, true, 20),
                  SimNao("Padrao", "Padrão", true)},
                 {{.Campo = "Codigo", .Titulo = "Código", .Largura = 4},
                  {.Campo = "Nome", .Titulo = "Nome", .Largura = 30},
                  {.Campo = "DescTipoContato", .Titulo = "Tipo", .Largura = 15},
                  {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
                  {.Campo = "Email", .Titulo = "E-mail", .Largura = 25},
                  {.Campo = "Padrao", .Titulo = "Padrão", .Largura = 4}},
                 "Nome"),
         Detalhe("ContasCorrente", "Contas Corrente", "QContaCorrente", "TabDadosBancarios",
                 {Lookup("FK_Bancos", "Banco", "Bancos", true), Maiusculo("Agencia", "Agência", 10, true),
                  Maiusculo("NumeroConta", "Conta", 20, true), Texto("Observacao", "Observação", 200, false, 50),
                  SimNao("Ativo", "Ativo", true)},
                 {{.Campo = "CodigoBanco", .Titulo = "Banco", .Largura = 5},
                  {.Campo = "NomeBanco", .Titulo = "Nome", .Largura = 25},
                  {.Campo = "Agencia", .Titulo = "Agência", .Largura = 10},
                  {.Campo = "NumeroConta", .Titulo = "Conta", .Largura = 15},
                  {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}}),
         Detalhe("VendedorCliente", "Vendedores", "QVendedores", "TabComercial",
                 {Lookup("FK_Vendedores", "Vendedor", "Vendedores", true)},
                 {{.Campo = "CodigoVendedor", .Titulo = "Código", .Largura = 6},
                  {.Campo = "NomeVendedor", .Titulo = "Nome", .Largura = 30},
                  {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}}),
         Detalhe("Produtos", "Produtos", "QClienteProduto", "TabProdutos",
                 {Lookup("FK_Produtos", "Produto", "ProdutosCliente", true),
                  Texto("CodigoProdutoCliente", "Código da Peça no Cliente", 30),
                  Texto("DescricaoProdutoCliente", "Descrição da Peça no Cliente", 240, false, 60),
                  Texto("Revisao", "Revisão", 50), Texto("Observacao", "Observação", 100, true, 40)},
                 {{.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                  {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                  {.Campo = "CodigoProdutoCliente", .Titulo = "Código no Cliente", .Largura = 15}},
                 "", "G_CLIENTEPRODUTO"),
         Detalhe("Documentos", "Documentos", "QDocumentos", "TabDocumentos",
                 {{.Campo = "Arquivo", .Caption = "Arquivo", .Tamanho = 200, .TamanhoDigitado = 60,
                   .Obrigatorio = true},
                  Texto("Descricao", "Descrição", 100, false, 60)},
                 {{.Campo = "Arquivo", .Titulo = "Arquivo", .Largura = 40},
                  {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30}},
                 "Arquivo")},
    .Padroes = {{"Cliente", "S"}, {"Fk_TipoConceito", "2"}, {"Fk_TipoBloqueio", "1"}, {"Fk_Paises", "1"},
                {"SimplesNacional", "N"}},
    .Eventos = {{"cdsEntidades", "AfterInsert", R::NovoCliente},
                {"cdsEntidades", "AfterScroll", R::TravaPorRegistro},
                {"TCadClientes", "OnShow", R::LigaBarra},
                {"DBEDNome", "OnEnter", R::GuardaNome},
                {"DBEDNome", "OnExit", R::NomeFantasia},
                {"DBEDCPF", "OnExit", R::ConfereCpf},
                {"DBEDCNPJ", "OnExit", R::ConfereCnpj},
                {"DBLCFk_Paises", "OnExit", R::TravaPorRegistro},
                {"DBLCFk_TipoBloqueio", "OnExit", R::TravaPorRegistro},
                {"cdsClienteEnderecoInternet", "AfterInsert", R::NovoEnderecoInternet},
                {"cdsClienteContatos", "AfterInsert", R::NovoContato},
                {"BtnGravaClienteContatos", "OnClick", R::ContatoPadrao},
                {"cdsContasCorrente", "AfterInsert", R::NovaContaCorrente},
                {"BtnGrava", "BeforePost", R::ConfereGravacao},
                RH::CopiaDescricao("cdsClienteEndereco", "FK_TipoEnderecos", "TIPOENDERECO", "DESCRICAO",
                                  "DescricaoTipoEndereco"),
                RH::CopiaDescricao("cdsClienteTelefone", "FK_TipoTelefone", "TIPOTELEFONE", "DESCRICAO",
                                  "DescricaoTipoTelefone"),
                RH::CopiaDescricao("cdsClienteEnderecoInternet", "FK_TipoEnderecoInternet", "TIPOENDERECOINTERNET",
                                  "DESCRICAO", "DescricaoInternet"),
                RH::CopiaDescricao("cdsClienteContatos", "FK_TipoContato", "TIPOCONTATOS", "DESCRICAO",
                                  "DescTipoContato"),
                RH::CopiaDescricao("cdsContasCorrente", "FK_Bancos", "BANCOS", "DESCRICAO", "NomeBanco"),
                RH::CopiaDescricao("cdsVendedorCliente", "FK_Vendedores", "VENDEDOR", "NOME", "NomeVendedor"),
                RH::CopiaDescricao("cdsProdutos", "FK_Produtos", "PRODUTOS", "DESCRICAO", "Descricao")},
};
