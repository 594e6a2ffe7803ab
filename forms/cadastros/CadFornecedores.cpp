// The suppliers: the entity row as a supplier or expense entity, with its
// addresses of types 1 and 2, phones, internet addresses, contacts and bank
// accounts, saved together in one server transaction.
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/DetalhesEntidade.h"
#include "forms/cadastros/EntidadesRegras.h"
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace RH = RegrasRecursosHumanos;

namespace DetalhesEntidade {

using CamposTela::Cnpj;
using CamposTela::Data;
using CamposTela::Lookup;
using CamposTela::Maiusculo;
using CamposTela::Mascara;
using CamposTela::Memo;
using CamposTela::Numero;
using CamposTela::Opcoes;
using CamposTela::SimNao;
using CamposTela::Texto;
using T = TTipoCampo;

// The five header fields common to the entity screens. The vector is returned by value, so a
// caller such as CabecalhoFornecedor can append its own fields without changing what the next
// caller gets. Eventos refers to the name control as DBEDNome, so renaming Campo here means
// checking the event list as well.
std::vector<DefinicaoCampo> Cabecalho() {
  return {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
           .MensagemCodigoExiste = "Código já existe"},
          {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .TamanhoDigitado = 50, .Maiusculas = true,
           .Obrigatorio = true, .MesmaLinha = true},
          Data("DataCadastro", "Cadastro", true),
          {.Campo = "NomeReduzido", .Caption = "Nome Fantasia", .Tamanho = 30, .Maiusculas = true,
           .Obrigatorio = true},
          Lookup("Fk_Situacao", "Situação", "SituacaoEntidades", true, true)};
}

// The choice is stored in PessoaJuridica as "N" for Física and "S" for Jurídica. The control gets
// an explicit name because Eventos binds TrocaPessoa to "DBRGPessoa", which does not follow from
// the field's name; without this assignment that binding would have no control of that name to
// refer to.
DefinicaoCampo Pessoa() {
  DefinicaoCampo C = Opcoes("PessoaJuridica", "Pessoa", {{"Física", "N"}, {"Jurídica", "S"}}, true);
  C.Nome = "DBRGPessoa";
  return C;
}

// The length 14 is that of the mask with its punctuation: eleven digits plus two dots and a
// hyphen. Changing the mask means changing the length with it.
DefinicaoGrupo GrupoPessoaFisica() {
  return {.Nome = "GrpPessoaFisica",
          .Caption = "Pessoa Física",
          .Campos = {Mascara("CPF", "CPF", 14, "999.999.999-99"), Maiusculo("RG", "R.G.", 15, true)}};
}

namespace {

// Builds a detail whose data set name follows from its own name: "Enderecos" gives "cdsEnderecos",
// the name the event entries use. Details that do not follow this pattern, or need other settings,
// have to be written out in full. The field and column lists are taken by value and moved on, so a
// caller can hand over its vectors without a copy at this step.
DefinicaoDetalhe Detalhe(const char* Nome, const char* Caption, const char* Aninhado, const char* Pagina,
                         std::vector<DefinicaoCampo> Campos, std::vector<DefinicaoColuna> Colunas,
                         const char* CampoChave = "") {
  // AceitaRepetidos depends on whether a key field was given: the default "" starts with the
  // terminator, so repeats are accepted, while "Nome" makes it false. CampoChave is dereferenced,
  // so it must be an empty string and not null when there is no key.
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = Aninhado,
          .Pagina = Pagina,
          .CampoChave = CampoChave,
          .AceitaRepetidos = !*CampoChave,
          .Campos = std::move(Campos),
          .Colunas = std::move(Colunas)};
}

}  // namespace

// Pagina places the addresses, phones and internet addresses; the contacts go to "TabContatos"
// whatever is passed, so a screen using this list needs a page of that name. Descricoes decides
// how the address type is shown and whether internet addresses have the Financeiro flag. Pass the
// same value to Eventos, because only its true case adds the CopiaDescricao entry for the address
// type column shown here.
std::vector<DefinicaoDetalhe> Detalhes(const char* Pagina, bool Descricoes) {
  std::vector<DefinicaoColuna> ColunasEndereco = {{.Campo = "Endereco", .Titulo = "Endereço", .Largura = 30},
                                                  {.Campo = "Numero", .Titulo = "Número", .Largura = 6},
                                                  {.Campo = "Bairro", .Titulo = "Bairro", .Largura = 15},
                                                  {.Campo = "Cidade", .Titulo = "Município", .Largura = 15},
                                                  {.Campo = "CEP", .Titulo = "CEP", .Largura = 9}};
  // The type goes in front of the five fixed columns. With Descricoes it is the description, 12
  // wide; otherwise it is the bare key FK_TipoEnderecos, 4 wide, which needs no description to be
  // copied into the row.
  ColunasEndereco.insert(ColunasEndereco.begin(), Descricoes
                                                      ? DefinicaoColuna{.Campo = "DescricaoTipoEndereco", .Titulo = "Tipo", .Largura = 12}
                                                      : DefinicaoColuna{.Campo = "FK_TipoEnderecos", .Titulo = "Tipo", .Largura = 4});
  // The internet fields and columns are built ahead of the return because their content depends on
  // Descricoes, and an entry cannot be left out conditionally inside a braced list.
  std::vector<DefinicaoCampo> CamposInternet = {
      Lookup("FK_TipoEnderecoInternet", "Tipo", "TipoEnderecoInternet", true),
      {.Campo = "EnderecoInternet", .Caption = "Endereço", .Tamanho = 200, .TamanhoDigitado = 40, .Obrigatorio = true,
       .MesmaLinha = true},
      SimNao("EmissaoNFe", "Emissão NF-e")};
  std::vector<DefinicaoColuna> ColunasInternet = {{.Campo = "DescricaoInternet", .Titulo = "Tipo", .Largura = 10},
                                                  {.Campo = "EnderecoInternet", .Titulo = "Endereço", .Largura = 40},
                                                  {.Campo = "EmissaoNFe", .Titulo = "NF-e", .Largura = 4}};
  // Field and column are added together, so the flag that can be edited is also visible in the
  // grid: three fields and three columns become four of each.
  if (Descricoes) {
    CamposInternet.push_back(SimNao("Financeiro", "Financeiro", true));
    ColunasInternet.push_back({.Campo = "Financeiro", .Titulo = "Financeiro", .Largura = 4});
  }
  // The local vectors are moved here and must not be read afterwards. The first three details pass
  // no key field and so accept repeated rows; the contacts pass "Nome" as the last argument and do
  // not.
  return {
      Detalhe("Enderecos", "Endereços", "QEnderecos", Pagina,
              {Lookup("FK_TipoEnderecos", "Tipo", "TipoEnderecoEntidade", true),
               Mascara("CEP", "CEP", 9, "99999-999", true),
               {.Campo = "Endereco", .Caption = "Endereço", .Tamanho = 40, .Maiusculas = true, .Obrigatorio = true,
                .MesmaLinha = true},
               Maiusculo("Numero", "Número", 6, true), Maiusculo("Complemento", "Complemento", 20),
               Maiusculo("Bairro", "Bairro", 20, true), Maiusculo("Cidade", "Município", 20, true),
               Numero("CodigoMunicipio", "Código IBGE", "9999999", true),
               Lookup("FK_Estados", "Estado", "Estados")},
              std::move(ColunasEndereco)),
      Detalhe("Telefones", "Telefones", "QTelefones", Pagina,
              {Lookup("FK_TipoTelefone", "Tipo", "TipoTelefoneEntidade", true),
               {.Campo = "Telefone", .Caption = "Telefone", .Tamanho = 15, .Obrigatorio = true,
                .Picture = "(99)99999-9999", .MesmaLinha = true},
               Maiusculo("Ramal", "Ramal", 6, true)},
              {{.Campo = "DescricaoTipoTelefone", .Titulo = "Tipo", .Largura = 11},
               {.Campo = "Telefone", .Titulo = "Telefone", .Largura = 15},
               {.Campo = "Ramal", .Titulo = "Ramal", .Largura = 6}}),
      Detalhe("Internet", "Endereços Internet", "QInternet", Pagina, std::move(CamposInternet),
              std::move(ColunasInternet)),
      Detalhe("Contatos", "Contatos", "QContatos", "TabContatos",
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
              "Nome")};
}

// Columns of the entity list. CNPJ and CPF each have their own column because one list holds both
// kinds of person; the widths 18 and 14 fit the two numbers with their punctuation.
std::vector<DefinicaoColuna> Colunas() {
  return {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
          {.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
          {.Campo = "NomeReduzido", .Titulo = "Nome Fantasia", .Largura = 20},
          {.Campo = "CNPJ", .Titulo = "C.N.P.J.", .Largura = 18},
          {.Campo = "InscricaoEstadual", .Titulo = "Inscrição Estadual", .Largura = 15},
          {.Campo = "CPF", .Titulo = "C.P.F.", .Largura = 14},
          {.Campo = "DataCadastro", .Titulo = "Data Cadastro", .Largura = 10},
          {.Campo = "PessoaJuridica", .Titulo = "Pessoa Juridica", .Largura = 3}};
}

// The handlers common to the entity screens. The entries name components of the header, of the
// person groups and of the details built by Detalhes, so a screen using this list is expected to
// have those parts. Some handlers work in pairs: GuardaNome and GuardaCep run on entering a field,
// NomeFantasia and ConfereCep on leaving it, so removing one entry affects the other.
std::vector<DefinicaoEvento> Eventos(bool Descricoes) {
  // In the CopiaDescricao entries the last argument is a grid column of the same detail:
  // DescricaoTipoTelefone, DescricaoInternet and DescTipoContato all appear in the column lists of
  // Detalhes. Those names have to stay equal in both places.
  std::vector<DefinicaoEvento> E = {
      {"BtnInclue", "OnClick", RegrasEntidades::InclusaoPelaPesquisa},
      {"BtnInclue", "OnAfterClick", RegrasEntidades::EnderecoDaPesquisa},
      {"DBEDNome", "OnEnter", RegrasEntidades::GuardaNome},
      {"DBEDNome", "OnExit", RegrasEntidades::NomeFantasia},
      {"DBEDCPF", "OnExit", RegrasEntidades::ConfereCpf},
      {"DBEDCNPJ", "OnExit", RegrasEntidades::ConfereCnpj},
      {"DBRGPessoa", "OnExit", RegrasEntidades::TrocaPessoa},
      {"BtnGrava", "BeforePost", RegrasEntidades::ConfereGravacao},
      {"cdsEnderecos", "AfterInsert", RegrasEntidades::NovoEndereco},
      {"BtnGravaEnderecos", "OnAfterClick", RegrasEntidades::EnderecoGravado},
      {"BtnInclueEnderecos", "OnClick", RegrasEntidades::InclusaoEndereco},
      {"BtnExclueEnderecos", "OnAfterClick", RegrasEntidades::ReiniciaCadeia},
      {"BtnCancelaEnderecos", "OnAfterClick", RegrasEntidades::ReiniciaCadeia},
      {"DBEDCEPEnderecos", "OnEnter", RegrasEntidades::GuardaCep},
      {"DBEDCEPEnderecos", "OnExit", RegrasEntidades::ConfereCep},
      {"cdsInternet", "AfterInsert", RegrasEntidades::NovoEnderecoInternet},
      {"cdsContatos", "AfterInsert", RegrasEntidades::NovoContato},
      RH::CopiaDescricao("cdsTelefones", "FK_TipoTelefone", "TIPOTELEFONE", "DESCRICAO", "DescricaoTipoTelefone"),
      RH::CopiaDescricao("cdsInternet", "FK_TipoEnderecoInternet", "TIPOENDERECOINTERNET", "DESCRICAO",
                         "DescricaoInternet"),
      RH::CopiaDescricao("cdsContatos", "FK_TipoContato", "TIPOCONTATOS", "DESCRICAO", "DescTipoContato")};
  // Without Descricoes the address grid shows the key itself, so there is no description column to
  // serve and the entry is left out.
  if (Descricoes)
    E.push_back(RH::CopiaDescricao("cdsEnderecos", "FK_TipoEnderecos", "TIPOENDERECO", "DESCRICAO",
                                   "DescricaoTipoEndereco"));
  return E;
}

}  // namespace DetalhesEntidade

namespace {

using namespace DetalhesEntidade;

// Supplier group and region follow the five common fields, giving seven in the header. They are
// appended to a copy, so other users of Cabecalho are not affected.
std::vector<DefinicaoCampo> CabecalhoFornecedor() {
  std::vector<DefinicaoCampo> C = Cabecalho();
  C.push_back(Lookup("Fk_GrupoEntidadesFornecedor", "Grupo Fornecedor", "GrupoFornecedores"));
  C.push_back(Lookup("FK_Regiao", "Região", "Regiao", false, true));
  return C;
}

// The supplier uses the variant with descriptions; EventosFornecedor passes true as well, and the
// two must stay in step.
std::vector<DefinicaoDetalhe> DetalhesFornecedor() {
  std::vector<DefinicaoDetalhe> D = Detalhes("TabPrincipal", true);
  // The bank accounts are the fifth detail and sit on their own page, TabDadosBancarios. No key
  // field is set and repeats are accepted, so a supplier can have several accounts at one bank.
  // CodigoBanco and NomeBanco are columns but not input fields: the user picks FK_Bancos, and two
  // CopiaDescricao entries in EventosFornecedor name them as targets.
  D.push_back({.Nome = "ContasCorrente",
               .Caption = "Contas Corrente",
               .DataSet = "cdsContasCorrente",
               .CampoAninhado = "QContaCorrente",
               .Pagina = "TabDadosBancarios",
               .AceitaRepetidos = true,
               .Campos = {Lookup("FK_Bancos", "Banco", "Bancos", true), Maiusculo("Agencia", "Agência", 10, true),
                          {.Campo = "NumeroConta", .Caption = "Conta", .Tamanho = 20, .Maiusculas = true,
                           .Obrigatorio = true, .MesmaLinha = true},
                          Texto("Observacao", "Observação", 200, false, 50), SimNao("Ativo", "Ativo", true)},
               .Colunas = {{.Campo = "CodigoBanco", .Titulo = "Banco", .Largura = 5},
                           {.Campo = "NomeBanco", .Titulo = "Nome", .Largura = 25},
                           {.Campo = "Agencia", .Titulo = "Agência", .Largura = 10},
                           {.Campo = "NumeroConta", .Titulo = "Conta", .Largura = 15},
                           {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}}});
  return D;
}

// Adds the supplier's own handlers after the common ones. TravaPorRegistro is bound both to
// scrolling and to leaving the country field, and TravaInternet both to the edit mode of the
// internet toolbar and to a change of type, so the locks are worked out again when either the row
// or the deciding value changes.
std::vector<DefinicaoEvento> EventosFornecedor() {
  std::vector<DefinicaoEvento> E = Eventos(true);
  // The elements of a braced list are const, so Outro is taken by value: each entry is copied once
  // into the loop variable and then moved into E. The entries spell out DefinicaoEvento because
  // the list's element type is deduced, and bare braces would give the compiler nothing to deduce
  // it from.
  for (DefinicaoEvento Outro :
       {DefinicaoEvento{"TCadFornecedores", "OnShow", RegrasEntidades::LigaBarra},
        DefinicaoEvento{"cdsFornecedores", "AfterInsert", RegrasEntidades::NovaEntidade},
        DefinicaoEvento{"cdsFornecedores", "AfterScroll", RegrasEntidades::TravaPorRegistro},
        DefinicaoEvento{"DBLCFk_Paises", "OnExit", RegrasEntidades::TravaPorRegistro},
        DefinicaoEvento{"BtnGravaContatos", "OnClick", RegrasEntidades::ContatoPadraoFornecedor},
        DefinicaoEvento{"cdsContasCorrente", "AfterInsert", RegrasEntidades::NovaContaCorrente},
        DefinicaoEvento{"TbInternet", "AfterModoEdicao", RegrasEntidades::TravaInternet},
        DefinicaoEvento{"cdsInternet", "FK_TipoEnderecoInternet.OnChange", RegrasEntidades::TravaInternet},
        DefinicaoEvento{"BtnPedidos", "OnClick", RegrasEntidades::Pedidos},
        RH::CopiaDescricao("cdsContasCorrente", "FK_Bancos", "BANCOS", "DESCRICAO", "NomeBanco"),
        RH::CopiaDescricao("cdsContasCorrente", "FK_Bancos", "BANCOS", "CODIGOBANCO", "CodigoBanco")})
    E.push_back(std::move(Outro));
  return E;
}

// The supplier with its accounting accounts of types 9 and 10.
class TCadFornecedores : public TTelaGenerica {
public:
  // The base is built from the definition first, then the member cdsContaContabil, and only then
  // does the body run. The accounts can therefore be created here with a reference to a finished
  // data set; passing it earlier, from the base's initialiser, would hand over an object not yet
  // constructed. Each pair holds an account type and its caption.
  TCadFornecedores(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    RegrasEntidades::CriaContasContabeis(*this, cdsContaContabil, {9, "Conta Fornecedor"},
                                         {10, "Conta Adiantamentos Efetuados"});
  }

  // The supplier's accounting rows (of every company).
  TKvClientDataSet cdsContaContabil;
};

}  // namespace

// The calls to CabecalhoFornecedor, DetalhesFornecedor, EventosFornecedor and Colunas run once,
// when this object is initialised at program start, so they must not depend on a session or a
// database. The test for the accounting page is a lambda for that reason: the store's
// configuration is read only when Visivel is called. A new record starts with Fornecedor "S" and
// as a legal person, and initial values for keys are given as text, such as "1".
extern const DefinicaoTela CadFornecedores{
    .Classe = "TCadFornecedores",
    .Caption = "Fornecedores",
    .Rotina = "AbreCadFornecedores",
    .Modulo = "DMCadFornecedores",
    .Provedor = "dspCadFornecedores",
    .DataSet = "cdsFornecedores",
    .Barra = {.Nome = "TBarFornecedores",
              .Tabela = "ENTIDADES",
              .Generator = "G_ENTIDADES",
              .Numeracao = "CLIENTES/FORNECEDORES",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelConsultaEntidades",
              .ValorImpressao = 1,
              .CamposPesquisa = "NOME|Nome;CODIGO|Código;NOMEREDUZIDO|Nome Fantasia;CNPJ|CNPJ;CPF|CPF;"
                                "INSCRICAOESTADUAL|Inscrição Estadual;RG|RG;PESSOAJURIDICA|Pessoa Jurídica;"
                                "DATACADASTRO|Data de Cadastro;Observacao|Observação;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = CabecalhoFornecedor(),
    .Paginas = {{.Nome = "TabPrincipal",
                 .Caption = "Principal",
                 .Campos = {Lookup("Fk_Paises", "País", "Paises", true),
                            Maiusculo("DocumentoEstrangeiro", "Documento Estrangeiro", 20, true), Pessoa(),
                            SimNao("SimplesNacional", "Simples Nacional", true),
                            SimNao("AbateIcmsBasePisCofins", "Abate Icms da base Pis/Cofins", true)},
                 .Grupos = {GrupoPessoaFisica(),
                            {.Nome = "GrpPessoaJuridica",
                             .Caption = "Pessoa Jurídica",
                             .Campos = {Cnpj("CNPJ", "C.N.P.J."),
                                        Maiusculo("InscricaoEstadual", "Inscrição Estadual", 20, true),
                                        Maiusculo("InscricaoCCM", "CCM", 15, true)}}}},
                {.Nome = "TabContatos", .Caption = "Contatos"},
                {.Nome = "TabObservacoes",
                 .Caption = "Observações",
                 .Campos = {Memo("Observacao", "Observações", 8192, 80)}},
                {.Nome = "TabDadosBancarios",
                 .Caption = "Dados Bancários / Comercial",
                 .Campos = {Lookup("Fk_CondicaoPagamento", "Condição de Pagamento", "CondicaoPagamentoPagar")}},
                {.Nome = "TabDadosContabeis",
                 .Caption = "Dados Contábeis",
                 .Visivel = [] { return CampoConfiguracaoLoja("IntegraComContabilidade").AsString() == "S"; }}},
    .Colunas = Colunas(),
    .Detalhes = DetalhesFornecedor(),
    .Linhas = {{.Nome = "ComplementoCliente", .DataSet = "cdsComplementoCliente", .CampoAninhado = "QComplementoCliente"}},
    .Padroes = {{"Fornecedor", "S"}, {"PessoaJuridica", "S"}, {"SimplesNacional", "N"}, {"AbateIcmsBasePisCofins", "N"},
                {"Fk_Situacao", "1"}, {"Fk_TipoConceito", "2"}, {"Fk_TipoBloqueio", "1"}, {"Fk_Paises", "1"}},
    .Botoes = {{"BtnPedidos", "Pedidos"}},
    .Eventos = EventosFornecedor(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // The screen needs a factory because it is a derived class with a data set of its own, which
      // a plain TTelaGenerica would not have. This declaration introduces no second object; it
      // names the global definition being initialised here. The body reads it only when Fabrica is
      // called, which must be after that initialisation has finished.
      extern const DefinicaoTela CadFornecedores;
      return new TCadFornecedores(Dono, CadFornecedores);
    },
};
