// The sellers and sales representatives of the company scope, with their
// internet addresses and sales quotas.
#include "forms/cadastros/CadVendedoresRegras.h"
#include "forms/cadastros/DetalhesEntidade.h"
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/CamposTela.h"

namespace RH = RegrasRecursosHumanos;

namespace {

using namespace DetalhesEntidade;
using CamposTela::Cnpj;
using CamposTela::Data;
using CamposTela::Lookup;
using CamposTela::Maiusculo;
using CamposTela::Mascara;
using CamposTela::Memo;
using CamposTela::Numero;
using CamposTela::SimNao;
using CamposTela::Texto;
using T = TTipoCampo;

}  // namespace

// Several handlers depend on each other. GuardaCep on entering the CEP and ConfereCep on leaving
// it form a pair, so both bindings must stay. TipoComissao runs on leaving the lookup and also
// after an insert, because a new row starts with commission type 1 without the user visiting that
// lookup. CopiaDescricao ties the internet address type to DescricaoInternet, the text the
// detail's grid shows. Both details accept repeated rows and name no key field. Controls are bound
// by text, a prefix plus the field's name, so a renamed field needs its events renamed too.
extern const DefinicaoTela CadVendedores{
    .Classe = "TCadVendedores",
    .Caption = "Vendedores",
    .Rotina = "AbreCadVendedores",
    .Modulo = "DMCadVendedores",
    .Provedor = "dspCadVendedores",
    .DataSet = "cdsVendedores",
    .Barra = {.Nome = "TBarVendedores",
              .Tabela = "VENDEDOR",
              .Generator = "G_VENDEDOR",
              .Numeracao = "VENDEDOR",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelConsultaVendedores",
              .CamposPesquisa = "CODIGO|Código;NOME|Nome;CNPJ|CNPJ;CPF|CPF;INSCRICAOESTADUAL|Inscrição Estadual;RG|RG;"
                                "PESSOAJURIDICA|Pessoa Jurídica;DESCRICAOTIPOCOMISSAO|Tipo de Comissão;"
                                "PERCENTUALCOMISSAO|Percentual de Comissão;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .TamanhoDigitado = 50, .Maiusculas = true,
                .Obrigatorio = true, .MesmaLinha = true},
               SimNao("Ativo", "Ativo", true)},
    .Paginas =
        {{.Nome = "TabPrincipal",
          .Caption = "Principal",
          .Campos = {Pessoa(),
                     Maiusculo("Endereco", "Endereço", 40), Maiusculo("Numero", "Número", 6, true),
                     Maiusculo("Complemento", "Complemento", 20, true), Maiusculo("Bairro", "Bairro", 20),
                     Maiusculo("Cidade", "Município", 20, true),
                     Mascara("CEP", "Cep", 9, "99999-999", true),
                     Lookup("FK_Estados", "U.F", "Estados", false, true), Texto("Telefone", "Telefone", 40, false, 20),
                     Lookup("FK_Regiao", "Região", "Regiao", false, true), Lookup("FK_Bancos", "Banco", "Bancos"),
                     Maiusculo("Agencia", "Agência", 20, true), Maiusculo("ContaCorrente", "Conta", 20, true),
                     Texto("Departamento", "Departamento", 50, false, 30), Texto("Contato", "Contato", 50, true, 30),
                     Lookup("FK_Usuarios", "Usuário", "Usuarios")},
          .Grupos = {{.Nome = "GrpJuridica",
                      .Caption = "Jurídica",
                      .Campos = {Cnpj("CNPJ", "C.N.P.J."),
                                 Maiusculo("InscricaoEstadual", "Inscrição Estadual", 15, true),
                                 Maiusculo("InscricaoCCM", "Inscrição Municipal", 15, true)}},
                     {.Nome = "GrpFisica",
                      .Caption = "Física",
                      .Campos = {Mascara("CPF", "C.P.F.", 14, "999.999.999-99"), Maiusculo("RG", "R.G.", 15, true)}}}},
         {.Nome = "TabConfiguracao",
          .Caption = "Configuração",
          .Campos = {Lookup("FK_TipoComissao", "Pagamento Comissão", "TipoComissao"),
                     Numero("PercentualComissao", "% Comissão", "999,9999", true),
                     SimNao("SomaPercComissaoProduto", "Soma Percentual de Comissão dos Produtos"),
                     SimNao("Representante", "Representante"),
                     Lookup("FK_Entidades", "Fornecedor", "Fornecedores", false, true)}},
         {.Nome = "TabObservacao",
          .Caption = "Observação",
          .Campos = {Memo("Observacao", "Observação", 1024, 80)}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 30},
                {.Campo = "PercentualComissao", .Titulo = "% Comissão", .Largura = 8},
                {.Campo = "Endereco", .Titulo = "Endereço", .Largura = 25},
                {.Campo = "Numero", .Titulo = "Numero", .Largura = 6},
                {.Campo = "Bairro", .Titulo = "Bairro", .Largura = 15},
                {.Campo = "Cidade", .Titulo = "Cidade", .Largura = 15},
                {.Campo = "CEP", .Titulo = "C.E.P.", .Largura = 9},
                {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
                {.Campo = "SiglaEstados", .Titulo = "U.F.", .Largura = 3},
                {.Campo = "DescricaoTipoComissao", .Titulo = "Descrição Tipo Comissão", .Largura = 20}},
    .Detalhes = {{.Nome = "CotaVenda",
                  .Caption = "Cota de Venda",
                  .DataSet = "cdsCotaVenda",
                  .CampoAninhado = "QCotaVenda",
                  .Pagina = "TabConfiguracao",
                  .AceitaRepetidos = true,
                  .Campos = {Data("PeriodoInicial", "Período Inicial"), Data("PeriodoFinal", "Período Final", true),
                             Numero("CotaPrevista", "Cota Prevista", "999.999.999,99", true)},
                  .Colunas = {{.Campo = "PeriodoInicial", .Titulo = "Período Inicial", .Largura = 10},
                              {.Campo = "PeriodoFinal", .Titulo = "Período Final", .Largura = 10},
                              {.Campo = "CotaPrevista", .Titulo = "Cota Prevista", .Largura = 14}}},
                 {.Nome = "InternetVendedor",
                  .Caption = "Endereços Internet",
                  .DataSet = "cdsInternetVendedor",
                  .CampoAninhado = "QInternet",
                  .Pagina = "TabPrincipal",
                  .AceitaRepetidos = true,
                  .Campos = {Lookup("FK_TipoEnderecoInternet", "Tipo", "TipoEnderecoInternet", true),
                             {.Campo = "EnderecoInternet", .Caption = "Endereço", .Tamanho = 200,
                              .TamanhoDigitado = 40, .Obrigatorio = true, .MesmaLinha = true}},
                  .Colunas = {{.Campo = "DescricaoInternet", .Titulo = "Tipo", .Largura = 10},
                              {.Campo = "EnderecoInternet", .Titulo = "Endereço", .Largura = 40}}}},
    .Padroes = {{"PessoaJuridica", "N"}, {"Ativo", "S"}, {"SomaPercComissaoProduto", "S"}, {"FK_TipoComissao", "1"}},
    .Eventos = {{"TCadVendedores", "OnShow", RegrasVendedores::LigaBarra},
                {"DBLCFK_TipoComissao", "OnExit", RegrasVendedores::TipoComissao},
                {"cdsVendedores", "AfterInsert", RegrasVendedores::TipoComissao},
                {"DBCKRepresentante", "OnClick", RegrasVendedores::Representante},
                {"DBRGPessoa", "OnExit", RegrasVendedores::TrocaPessoa},
                {"DBEDCEP", "OnEnter", RegrasVendedores::GuardaCep},
                {"DBEDCEP", "OnExit", RegrasVendedores::ConfereCep},
                {"cdsVendedores", "FK_Estados.OnChange", RegrasVendedores::SiglaEstado},
                RH::CopiaDescricao("cdsInternetVendedor", "FK_TipoEnderecoInternet", "TIPOENDERECOINTERNET", "DESCRICAO",
                                   "DescricaoInternet")},
};
