// The full employee form: personal data, documents, payroll, the details of
// the employee and the transfer from another company of the group.
#include "forms/cadastros/FuncionariosRegras.h"
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/DefinicaoTela.h"

namespace RH = RegrasRecursosHumanos;

namespace {

using T = TTipoCampo;

DefinicaoCampo Texto(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Mascara(const char* Campo, const char* Caption, int Tamanho, const char* Picture,
                       bool MesmaLinha = false) {
  // The mask's characters shown whole.
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .TamanhoDigitado = Tamanho + 2, .Picture = Picture,
          .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Data(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Data, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Numero(const char* Campo, const char* Caption, const char* Picture, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Numero, .Picture = Picture, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Uf(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = 2, .Maiusculas = true, .MesmaLinha = MesmaLinha};
}
DefinicaoCampo Lookup(const char* Campo, const char* Caption, const char* Lookup, bool Obrigatorio = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = T::Lookup, .Obrigatorio = Obrigatorio, .Lookup = Lookup};
}

// The items of a table keyed by its own generator (G_ and the table).
DefinicaoDetalhe Detalhe(const char* Nome, const char* Caption, const char* Aninhado, const char* Tabela,
                         const char* Pagina,
                         std::vector<DefinicaoCampo> Campos, std::vector<DefinicaoColuna> Colunas) {
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = Aninhado,
          .Pagina = Pagina,
          .Generator = std::string("G_") + Tabela,
          .AceitaRepetidos = true,
          .Campos = std::move(Campos),
          .Colunas = std::move(Colunas)};
}

}  // namespace

extern const DefinicaoTela CadFuncionariosCompleto{
    .Classe = "TCadFuncionariosCompleto",
    .Caption = "Funcionários",
    .Rotina = "AbreCadFuncionariosCompleto",
    .Modulo = "DMCadFuncionarios",
    .Provedor = "dspFuncionarios",
    .DataSet = "cdsFuncionarios",
    .Barra = {.Tabela = "FUNCIONARIOS",
              .Generator = "G_FUNCIONARIOS",
              .Numeracao = "FUNCIONÁRIOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Nome|Nome;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "Nome", .Caption = "Nome", .Tamanho = 80, .TamanhoDigitado = 50, .Obrigatorio = true,
                .MesmaLinha = true},
               {.Campo = "Cracha", .Caption = "Crachá", .Tipo = T::Numero, .Digitos = 6},
               {.Campo = "Sexo", .Caption = "Sexo", .Tipo = T::Opcoes, .Obrigatorio = true,
                .Opcoes = {{"Masculino", "M"}, {"Feminino", "F"}}, .MesmaLinha = true}},
    .Paginas =
        {{.Nome = "TabGeral",
          .Caption = "Geral",
          .Grupos = {{.Nome = "GrpEndereco",
                      .Caption = "Endereço",
                      .Campos = {Mascara("CEP", "CEP", 9, "99999-999"), Texto("Endereco", "Endereço", 60, true),
                                 Texto("Numero", "Número", 6, true), Texto("Complemento", "Complemento", 20),
                                 Texto("Bairro", "Bairro", 40, true), Texto("Cidade", "Cidade", 40),
                                 Uf("UF", "UF"), Texto("Telefone1", "Telefone 1", 15),
                                 Texto("Telefone2", "Telefone 2", 15, true), Texto("Celular", "Celular", 15, true),
                                 Texto("Email", "E-mail", 100)}},
                     {.Nome = "GrpPessoais",
                      .Caption = "Dados Pessoais",
                      .Campos = {Data("DataNascimento", "Nascimento"), Texto("CidadeNatal", "Naturalidade", 40, true),
                                 Uf("UFNatal", "UF Natal", true), Texto("NomePai", "Nome do Pai", 60),
                                 Texto("NomeMae", "Nome da Mãe", 60),
                                 Lookup("FK_Nacionalidade", "Nacionalidade", "Nacionalidade", true),
                                 Lookup("FK_GrauInstrucao", "Instrução", "GrauInstrucao"),
                                 Lookup("FK_EstadoCivil", "Estado Civil", "EstadoCivil")}},
                     {.Nome = "GrpDocumentos",
                      .Caption = "Documentos",
                      .Campos = {Mascara("CPF", "CPF", 14, "999.999.999-99"), Texto("RG", "RG", 20, true),
                                 Uf("UFRG", "UF RG", true), Data("DataEmissaoRG", "Emissão RG"),
                                 Texto("OrgaoExpedidorRG", "Órgão Expedidor", 20, true),
                                 Mascara("PIS", "PIS", 14, "999.99999.99-9"), Texto("CNH", "CNH", 11, true),
                                 Texto("CategoriaCNH", "Categoria CNH", 10, true), Data("DataEmissaoCNH", "Emissão CNH"),
                                 Mascara("TituloEleitor", "Título Eleitor", 14, "9999.9999.9999"),
                                 Numero("ZonaTituloEleitor", "Zona", "9999", true),
                                 Numero("SecaoTituloEleitor", "Seção", "9999", true),
                                 Texto("CidadeVotacao", "Cidade Votação", 40),
                                 Mascara("Passaporte", "Passaporte", 8, "AA999999"),
                                 Data("EmissaoPassaporte", "Emissão", true), Data("ValidadePassaporte", "Validade", true),
                                 Texto("NumeroDoctoMilitar", "Docto. Militar", 25),
                                 Texto("CategoriaDoctoMilitar", "Categoria", 14, true),
                                 Data("DataDctoMilitar", "Data", true), Mascara("CTPS", "CTPS", 7, "9999999"),
                                 Mascara("SerieCTPS", "Série", 5, "99999", true), Uf("UFCTPS", "UF CTPS", true)}}}},
         {.Nome = "TabFolha",
          .Caption = "Folha",
          .Campos = {Data("DataAdmissao", "Admissão"), Data("DataDemissao", "Demissão", true),
                     Numero("DiasExperiencia1", "D.Exper.1", "999"), Numero("DiasExperiencia2", "D.Exper.2", "999", true),
                     Numero("Salario", "Salário", "999.999.999,99"), Numero("PercAdtoSalario", "% Adto", "999,99", true),
                     Numero("ValorVTDiario", "Valor VT Diário", "999.999,99", true),
                     Lookup("FK_Bancos", "Banco", "Bancos"), Texto("Agencia", "Agência", 6),
                     Texto("ContaCorrente", "Conta Corrente", 20, true), Lookup("FK_Horarios", "Horário", "Horarios"),
                     Lookup("FK_Sindicatos", "Sindicato", "Sindicatos"), Lookup("FK_Cargos", "Cargo", "Cargos"),
                     Lookup("FK_TipoSalario", "Tipo Salário", "TipoSalario", true), Lookup("FK_Areas", "Área", "Areas"),
                     {.Campo = "PrimeiroEmprego", .Caption = "Primeiro Emprego", .Tipo = T::SimNao},
                     Numero("ValorCustoHora", "Custo Hora", "999.999,999999", true)}},
         {.Nome = "TabExperiencias", .Caption = "Experiências"},
         {.Nome = "TabTreinamentos", .Caption = "Treinamentos / Qualificações"},
         {.Nome = "TabAfastamentos", .Caption = "Afastamentos"},
         {.Nome = "TabOcorrencias", .Caption = "Ocorrências"},
         {.Nome = "TabObservacao",
          .Caption = "Observação",
          .Campos = {{.Campo = "Observacao", .Caption = "Observação", .Tipo = T::Memo, .Tamanho = 8192,
                      .TamanhoDigitado = 60}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
                {.Campo = "Cracha", .Titulo = "Crachá", .Largura = 6},
                {.Campo = "DataAdmissao", .Titulo = "Admissão", .Largura = 10},
                {.Campo = "DataDemissao", .Titulo = "Demissão", .Largura = 10}},
    .Detalhes =
        {Detalhe("Dependentes", "Dependentes", "QDependentes", "DEPENDENTES", "TabFolha",
                 {{.Campo = "Codigo", .Caption = "Código", .Tipo = T::Numero, .Obrigatorio = true, .Digitos = 3},
                  Texto("Nome", "Nome", 60, true), Data("DataNascimento", "Nascimento"),
                  Lookup("FK_Parentesco", "Parentesco", "Parentesco", true)},
                 {{.Campo = "Codigo", .Titulo = "Código", .Largura = 4},
                  {.Campo = "Nome", .Titulo = "Nome", .Largura = 30},
                  {.Campo = "DescricaoParentesco", .Titulo = "Parentesco", .Largura = 15}}),
         Detalhe("Beneficios", "Benefícios", "QBeneficios", "BENEFICIOSFUNCIONARIOS", "TabFolha",
                 {Lookup("FK_Beneficios", "Benefício", "Beneficios", true)},
                 {{.Campo = "Descricao", .Titulo = "Benefício", .Largura = 40}}),
         Detalhe("Experiencia", "Experiências", "QExperiencia", "EXPERIENCIAFUNCIONARIO", "TabExperiencias",
                 {{.Campo = "Empresa", .Caption = "Empresa", .Tamanho = 60, .Obrigatorio = true},
                  {.Campo = "DataAdmissao", .Caption = "Admissão", .Tipo = T::Data, .Obrigatorio = true},
                  {.Campo = "DataDemissao", .Caption = "Demissão", .Tipo = T::Data, .Obrigatorio = true,
                   .MesmaLinha = true},
                  {.Campo = "Cargo", .Caption = "Cargo", .Tamanho = 50, .Obrigatorio = true},
                  {.Campo = "FuncoesDesempenhadas", .Caption = "Funções", .Tipo = T::Memo, .TamanhoDigitado = 60}},
                 {{.Campo = "Empresa", .Titulo = "Empresa", .Largura = 30},
                  {.Campo = "DataAdmissao", .Titulo = "Admissão", .Largura = 10},
                  {.Campo = "DataDemissao", .Titulo = "Demissão", .Largura = 10},
                  {.Campo = "Cargo", .Titulo = "Cargo", .Largura = 20}}),
         Detalhe("Treinamentos", "Treinamentos", "QTreinamentos", "TREINAMENTOSFUNCIONARIO", "TabTreinamentos",
                 {Lookup("FK_Treinamentos", "Treinamento", "Treinamentos", true), Data("DataInicio", "Ínicio"),
                  Data("DataTermino", "Término", true)},
                 {{.Campo = "DescricaoTreinamento", .Titulo = "Treinamento", .Largura = 40},
                  {.Campo = "DataInicio", .Titulo = "Ínicio", .Largura = 10},
                  {.Campo = "DataTermino", .Titulo = "Término", .Largura = 10}}),
         Detalhe("Qualificacoes", "Qualificações", "QQualificacoes", "QUALIFICACOESFUNCIONARIO", "TabTreinamentos",
                 {Lookup("FK_QualificacaoProfissional", "Qualificação", "QualificacaoProfissional", true)},
                 {{.Campo = "Descricao", .Titulo = "Qualificação", .Largura = 40}}),
         Detalhe("Afastamentos", "Afastamentos", "QAfastamentos", "AFASTAMENTOSFUNCIONARIO", "TabAfastamentos",
                 {Lookup("FK_TipoAfastamento", "Tipo", "TipoAfastamento", true),
                  {.Campo = "DataSaida", .Caption = "Saída", .Tipo = T::Data, .Obrigatorio = true},
                  Data("DataRetorno", "Retorno", true), Data("DataPagamento", "Pagamento", true),
                  Numero("DiasAbono", "Dias de Abono", "999"), Texto("Observacao", "Observação", 250)},
                 {{.Campo = "DescricaoTipoAfastamento", .Titulo = "Tipo", .Largura = 20},
                  {.Campo = "DataSaida", .Titulo = "Saída", .Largura = 10},
                  {.Campo = "DataRetorno", .Titulo = "Retorno", .Largura = 10},
                  {.Campo = "DiasAbono", .Titulo = "Abono", .Largura = 5}}),
         Detalhe("Ocorrencias", "Ocorrências", "QOcorrencias", "OCORRENCIASFUNCIONARIO", "TabOcorrencias",
                 {Lookup("FK_TipoOcorrenciaFuncionario", "Tipo", "TipoOcorrenciaFuncionario", true),
                  {.Campo = "Data", .Caption = "Data", .Tipo = T::Data, .Obrigatorio = true},
                  Numero("QuantidadeDias", "Qtde Dias", "999", true),
                  {.Campo = "QuantidadeHoras", .Caption = "Qtde Horas", .Tamanho = 5, .Picture = "99:99",
                   .MesmaLinha = true},
                  Texto("Historico", "Histórico", 250)},
                 {{.Campo = "DescricaoTipoOcorrencia", .Titulo = "Tipo", .Largura = 20},
                  {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                  {.Campo = "QuantidadeDias", .Titulo = "Dias", .Largura = 5},
                  {.Campo = "Historico", .Titulo = "Histórico", .Largura = 30}})},
    .Padroes = {{"FK_Nacionalidade", "10"}, {"FK_TipoSalario", "1"}, {"PrimeiroEmprego", "N"}, {"Sexo", "M"}},
    .Botoes = {{"BtnTransfereFuncionario", "Transfere Funcionário"}, {"BtnCarregaFoto", "Carrega Foto"}},
    .Eventos = {{"TCadFuncionariosCompleto", "OnShow", RegrasFuncionarios::LigaPesquisaArea},
                {"cdsFuncionarios", "BeforePost", RegrasFuncionarios::FotoVazia},
                {"DBEDCEP", "OnEnter", RegrasFuncionarios::GuardaCep},
                {"DBEDCEP", "OnExit", RegrasFuncionarios::ConfereCep},
                {"DBEDPIS", "OnExit", RegrasFuncionarios::ConferePis},
                {"DBEDDataDemissao", "OnExit", RegrasFuncionarios::ConfereDemissao},
                {"DBLCFK_TipoAfastamentoAfastamentos", "OnExit", RegrasFuncionarios::TipoAfastamento},
                {"cdsAfastamentos", "AfterScroll", RegrasFuncionarios::TipoAfastamento},
                {"DBLCFK_TipoOcorrenciaFuncionarioOcorrencias", "OnExit", RegrasFuncionarios::TipoOcorrencia},
                {"cdsOcorrencias", "AfterScroll", RegrasFuncionarios::TipoOcorrencia},
                {"BtnTransfereFuncionario", "OnClick", RegrasFuncionarios::TransfereFuncionario},
                {"BtnCarregaFoto", "OnClick", RegrasFuncionarios::CarregaFoto},
                RH::CopiaDescricao("cdsDependentes", "FK_Parentesco", "PARENTESCO", "DESCRICAO", "DescricaoParentesco"),
                RH::CopiaDescricao("cdsBeneficios", "FK_Beneficios", "BENEFICIOS", "DESCRICAO", "Descricao"),
                RH::CopiaDescricao("cdsTreinamentos", "FK_Treinamentos", "TREINAMENTOS", "DESCRICAO",
                                   "DescricaoTreinamento"),
                RH::CopiaDescricao("cdsQualificacoes", "FK_QualificacaoProfissional", "QUALIFICACAOPROFISSIONAL",
                                   "DESCRICAO", "Descricao"),
                RH::CopiaDescricao("cdsAfastamentos", "FK_TipoAfastamento", "TIPOAFASTAMENTO", "DESCRICAO",
                                   "DescricaoTipoAfastamento"),
                RH::CopiaDescricao("cdsOcorrencias", "FK_TipoOcorrenciaFuncionario", "TIPOOCORRENCIAFUNCIONARIO",
                                   "DESCRICAO", "DescricaoTipoOcorrencia")},
};
