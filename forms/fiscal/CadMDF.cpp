/*
 * Describes the manifest screen as data and builds its window from it. One constant definition
 * holds the main dataset, pages, grid columns and details, and binds events to functions of
 * RegrasCadMDF; small helpers build its repeated parts. Its factory makes a TCadMDF, whose
 * constructor hands the same definition to the base class and then adjusts controls found by name.
 * Names tie the parts together: a detail points to its page and master by name, an event to its
 * control or dataset, so a renamed item has to change in each of those places and in the rules.
 */
#include "forms/fiscal/CadMDF.h"

#include <algorithm>
#include <initializer_list>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/fiscal/CadMDFRegras.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;
namespace R = RegrasCadMDF;

// C is a copy, so the field can be renamed and handed back without touching the caller's. The name
// is what the events and FindComponent use later: DbLCBVeiculo, given here, is the box the
// constructor adjusts and the one SaiVeiculo reads.
DefinicaoCampo Nomeado(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

// Members not listed keep the defaults of DefinicaoCampo. Inteiro("Tara", "Tara", 9) gives a
// numeric field of 9 digits with MesmaLinha false.
DefinicaoCampo Inteiro(const char* Campo, const char* Caption, int Digitos, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Numero, .Digitos = Digitos,
          .MesmaLinha = MesmaLinha};
}

// A municipality of the postal-code base in the state of the manifest's field.
DefinicaoCampo Municipio(const char* Nome, const char* CampoUF) {
  // The loading and unloading boxes both edit a field called CodigoMunicipio, each in its own
  // detail, so the name passed in is what tells the two controls apart for their events.
  DefinicaoCampo C = Nomeado(Nome, CT::Lookup("CodigoMunicipio", "Município", "MunicipiosDaUF", true));
  // DoMestre has sUF read from the manifest's record instead of the detail row. With
  // UFCarregamento at SP, the loading box lists the municipalities of SP, which is why the rules
  // ask for the state before a municipality is included.
  C.ParametrosLookup = {{.Parametro = "sUF", .Campo = CampoUF, .DoMestre = true}};
  return C;
}

// Derives the dataset's name from the detail's: "Documentos" gives "cdsDocumentos", the name the
// AfterInsert entry refers to. The constructor counts on a like pattern, "Gb" plus the name, for
// the boxes it moves. Renaming a detail therefore touches both, as well as the calls in the rules
// that ask for it by name. Master, generator and key field are left for Sob to fill.
DefinicaoDetalhe Nivel(const char* Nome, const char* Caption, const char* CampoAninhado, const char* Pagina,
                       std::vector<DefinicaoCampo> Campos, std::vector<DefinicaoColuna> Colunas) {
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = CampoAninhado,
          .Pagina = Pagina,
          .Campos = std::move(Campos),
          .Colunas = std::move(Colunas)};
}

// Completes a detail made by Nivel. An empty Mestre is given to the details that hang straight
// from the manifest, while a name chains the levels: Descarregamento holds Documentos, which holds
// UnidadeTransporte, which holds UnidadeCarga. TotalizaDocumentos depends on the first of these
// links when it walks the documents of each municipality. D is a copy, so the argument stays as it
// was.
DefinicaoDetalhe Sob(DefinicaoDetalhe D, const char* Mestre, const char* Generator, const char* CampoChave) {
  D.Mestre = Mestre;
  // For Carregamento this has to agree with NovoManifesto, which appends a row in code and draws
  // its key from the same G_CARREGAMENTOMDF; two different generators could hand out the same key
  // twice.
  D.Generator = Generator;
  D.CampoChave = CampoChave;
  return D;
}

// The fields the operations write, shown only.
constexpr const char* SoLeitura[] = {"QuantidadeCTe", "QuantidadeNFe", "QuantidadeMDFe", "CalcMDFeStatus",
                                     "ChaveMDFe", "ProtocoloMDFe", "DataRecebimentoMDFe", "HoraRecebimentoMDFe",
                                     "CalcFormaEmissaoMDFe", "ProtocoloCancelamento", "ProtocoloEncerramento",
                                     "DataEncerramento", "DataCancelamento"};

// Stands apart from the other details because it needs calculated fields, which neither Nivel nor
// Sob sets. The mask has eleven groups of four digits, and its 44 digits plus 10 points make the
// 54 given as the size of the field and the width of the column, so the three go together.
DefinicaoDetalhe Documentos() {
  DefinicaoDetalhe D =
      Sob(Nivel("Documentos", "Documentos", "QDocumentos", "TabDocumentos",
                {Nomeado("DBEDChave",
                         CT::Obrigatorio(CT::Mascara("Chave", "Chave", 54,
                                                 "9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999"))),
                 Nomeado("DBCKReentrega", CT::SimNao("Reentrega", "Reentrega", true))},
                {{.Campo = "Chave", .Titulo = "Chave", .Largura = 54},
                 {.Campo = "CalcTipoDocumento", .Titulo = "Tipo", .Largura = 6},
                 {.Campo = "CalcNumero", .Titulo = "Número", .Largura = 9}}),
          "Descarregamento", "G_DOCUMENTOMDF", "");
  // Both values are worked out from the row's Chave instead of being typed. The declared type has
  // to match what the function returns: TipoDocumento gives text, held in 10 characters, and
  // NumeroDocumento a 32-bit integer, hence ftInteger.
  D.Calculados = {{.Campo = "CalcTipoDocumento", .Tamanho = 10, .Calcula = R::TipoDocumento},
                  {.Campo = "CalcNumero", .Tipo = TFieldType::ftInteger, .Calcula = R::NumeroDocumento}};
  return D;
}

}  // namespace

// The extern is needed because a const at namespace scope is otherwise private to its source file.
// Details come after the master they name. In the events, each OnEnter that stores a value goes
// with the OnExit that compares against it; dropping one of the pair leaves the other working on a
// stale or empty value. The unloading save button has two steps: OnClick refuses a municipality
// without documents, OnAfterClick recounts the totals. Its delete button recounts too, since
// deleted documents must leave the totals.
extern const DefinicaoTela CadMDF{
    .Classe = "TCadMDF",
    .Caption = "Manifesto de Documento Eletrônico",
    .Rotina = "AbreCadMDF",
    .Modulo = "DMCadMDF",
    .Provedor = "dspMDF",
    .DataSet = "cdsMDF",
    .Barra = {.Tabela = "MDF",
              .Numeracao = "MDF",
              .CampoChave = "Numero",
              .CamposPesquisa = "Numero|Número;DataEmissao|Emissão;DataSaida|Saída;UFCarregamento|UF Carregamento;"
                                "UFDescarregamento|UF Descarregamento;Status|Status;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {Nomeado("DbLCBSerieNota", CT::Lookup("FK_SerieNota", "Série", "SerieMDFeAtiva", true)),
               {.Campo = "Numero", .Caption = "Número", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                .Digitos = 6, .MensagemCodigoExiste = "Número já existe", .CodigoNaEmpresa = true,
                .MesmaLinha = true},
               CT::Obrigatorio(CT::Data("DataEmissao", "Emissão")),
               CT::Mascara("HoraEmissao", "Hora", 8, "99:99:99", true),
               CT::Data("DataSaida", "Saída", true),
               CT::Mascara("HoraSaida", "Hora", 8, "99:99:99", true),
               Nomeado("DBLCBModalidadeTransporte",
                       CT::Lookup("FK_ModalidadeTransporte", "Modalidade", "ModalidadesMDFe", true))},
    .Paginas =
        {{.Nome = "TabCarregamento",
          .Caption = "Carregamento / Percurso",
          .Campos = {Nomeado("DbLCBUFCarregamento",
                             CT::Lookup("UFCarregamento", "UF Carregamento", "SiglasEstados", true))}},
         {.Nome = "TabDocumentos",
          .Caption = "Documentos",
          .Campos = {Nomeado("DBLCBUFDescarregamento",
                             CT::Lookup("UFDescarregamento", "UF Descarregamento", "SiglasEstados", true))}},
         {.Nome = "TabVeiculos", .Caption = "Veículos / Motoristas"},
         {.Nome = "TabInformacoes",
          .Caption = "Informações Adicionais",
          .Campos = {CT::Memo("InfAdicionalContribuinte", "Contribuinte", 5000, 60),
                     CT::Memo("InfAdicionalFisco", "Fisco", 2000, 60)}},
         {.Nome = "TabTotais",
          .Caption = "Totais",
          .Campos = {Inteiro("QuantidadeCTe", "Qtde. CT-e", 6), Inteiro("QuantidadeNFe", "Qtde. NF-e", 6, true),
                     Inteiro("QuantidadeMDFe", "Qtde. MDF-e", 6, true),
                     CT::Obrigatorio(CT::Numero("ValorCarga", "Valor da Carga", "999.999.999.999,99")),
                     CT::Obrigatorio(CT::Numero("PesoCarga", "Peso da Carga", "999.999.999.999,9999", true)),
                     {.Campo = "UnidadeMedida", .Caption = "Unidade", .Tipo = TTipoCampo::Opcoes,
                      .Obrigatorio = true, .Opcoes = {{"KG", "KG"}, {"TON", "TON"}}, .MesmaLinha = true}}},
         {.Nome = "TabDadosMDFe",
          .Caption = "Dados MDF-e",
          .Campos = {CT::Texto("CalcMDFeStatus", "Situação", 20), CT::Texto("ChaveMDFe", "Chave", 54, true, 46),
                     CT::Texto("ProtocoloMDFe", "Protocolo", 20), CT::Data("DataRecebimentoMDFe", "Recebimento", true),
                     CT::Mascara("HoraRecebimentoMDFe", "Hora", 8, "99:99:99", true),
                     CT::Texto("CalcFormaEmissaoMDFe", "Forma de Emissão", 50, false, 20),
                     CT::Texto("ProtocoloCancelamento", "Protocolo Cancelamento", 20),
                     CT::Data("DataCancelamento", "Cancelamento", true),
                     CT::Texto("ProtocoloEncerramento", "Protocolo Encerramento", 20),
                     CT::Data("DataEncerramento", "Encerramento", true)}}},
    .Colunas = {{.Campo = "Numero", .Titulo = "Número", .Largura = 8},
                {.Campo = "CodSerieNota", .Titulo = "Série", .Largura = 6},
                {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "DataSaida", .Titulo = "Saída", .Largura = 10},
                {.Campo = "UFCarregamento", .Titulo = "Carregamento", .Largura = 6},
                {.Campo = "UFDescarregamento", .Titulo = "Descarregamento", .Largura = 6},
                {.Campo = "CalcMDFeStatus", .Titulo = "Status", .Largura = 16}},
    .Detalhes =
        {Sob(Nivel("Carregamento", "Municípios de Carregamento", "QCarregamento", "TabCarregamento",
                   {Municipio("DBLCBMunicipioCarregamento", "UFCarregamento")},
                   {{.Campo = "CodigoMunicipio", .Titulo = "Código", .Largura = 8},
                    {.Campo = "NomeMunicipio", .Titulo = "Município", .Largura = 40}}),
             "", "G_CARREGAMENTOMDF", "CodigoMunicipio"),
         Sob(Nivel("Percurso", "Percurso", "QPercurso", "TabCarregamento",
                   {Nomeado("DBLCBUFPercurso", CT::Lookup("UFPercurso", "UF", "SiglasEstados", true))},
                   {{.Campo = "UFPercurso", .Titulo = "UF", .Largura = 4},
                    {.Campo = "NomeEstado", .Titulo = "Estado", .Largura = 30}}),
             "", "G_PERCURSOMDF", "UFPercurso"),
         Sob(Nivel("Descarregamento", "Municípios de Descarregamento", "QDescarregamento", "TabDocumentos",
                   {Municipio("DBLCBMunicipioDescarregamento", "UFDescarregamento")},
                   {{.Campo = "CodigoMunicipio", .Titulo = "Código", .Largura = 8},
                    {.Campo = "NomeMunicipio", .Titulo = "Município", .Largura = 40}}),
             "", "G_DESCARREGAMENTOMDF", ""),
         Documentos(),
         Sob(Nivel("UnidadeTransporte", "Unidades de Transporte", "QUnidadeTransporte", "TabDocumentos",
                   {Nomeado("DBLCBTipoUnidadeTransporte",
                            CT::Lookup("FK_TipoUnidadeTransporte", "Tipo", "TipoUnidadeTransporte", true)),
                    CT::Texto("Identificacao", "Identificação", 20),
                    CT::Obrigatorio(CT::Numero("QuantidadeRateada", "Qtde. Rateada", "9.999.999,99", true))},
                   {{.Campo = "FK_TipoUnidadeTransporte", .Titulo = "Tipo", .Largura = 4},
                    {.Campo = "DescTipoUnidadeTransporte", .Titulo = "Descrição", .Largura = 25},
                    {.Campo = "Identificacao", .Titulo = "Identificação", .Largura = 20},
                    {.Campo = "QuantidadeRateada", .Titulo = "Qtde. Rateada", .Largura = 10}}),
             "Documentos", "G_UNIDADETRANSPORTEMDF", "FK_TipoUnidadeTransporte"),
         Sob(Nivel("UnidadeCarga", "Unidades de Carga", "QUnidadeCarga", "TabDocumentos",
                   {Nomeado("DBLCBTipoUnidadeCarga",
                            CT::Lookup("FK_TipoUnidadeCarga", "Tipo", "TipoUnidadeCarga", true)),
                    CT::Texto("Identificacao", "Identificação", 20),
                    CT::Obrigatorio(CT::Numero("QuantidadeRateada", "Qtde. Rateada", "9.999.999,99", true))},
                   {{.Campo = "FK_TipoUnidadeCarga", .Titulo = "Tipo", .Largura = 4},
                    {.Campo = "DescTipoUnidadeCarga", .Titulo = "Descrição", .Largura = 25},
                    {.Campo = "Identificacao", .Titulo = "Identificação", .Largura = 20},
                    {.Campo = "QuantidadeRateada", .Titulo = "Qtde. Rateada", .Largura = 10}}),
             "UnidadeTransporte", "G_UNIDADECARGAMDF", "FK_TipoUnidadeCarga"),
         Sob(Nivel("Veiculos", "Veículos", "QVeiculos", "TabVeiculos",
               {Nomeado("DbLCBVeiculo", CT::Lookup("Placa", "Placa", "VeiculosMDF", true)),
                CT::Texto("CodigoAgendamentoPorto", "Agendamento Porto", 16, true),
                Nomeado("DbLCBUF", CT::Lookup("UF", "UF", "SiglasEstados", true)),
                CT::Texto("Renavan", "Renavam", 20, true, 11), Inteiro("RNTRC", "RNTRC", 8, true),
                Inteiro("Tara", "Tara", 9), Inteiro("CapacidadeKG", "Capacidade KG", 9, true),
                Inteiro("CapacidadeM3", "Capacidade M3", 3, true),
                Nomeado("DBLCBTipoVeiculo", CT::Lookup("FK_TipoVeiculo", "Tipo de Veículo", "TipoVeiculo", true)),
                Nomeado("DBLCBTipoCarreceria",
                        CT::Lookup("FK_TipoCarroceria", "Tipo de Carroceria", "TipoCarroceria", true, true))},
               {{.Campo = "Placa", .Titulo = "Placa", .Largura = 8},
                {.Campo = "DescricaoVeiculo", .Titulo = "Descrição", .Largura = 30},
                {.Campo = "UF", .Titulo = "UF", .Largura = 3},
                {.Campo = "CodigoInterno", .Titulo = "Código Interno", .Largura = 10}}),
             "", "G_VEICULOSMDF", ""),
         Sob(Nivel("Motoristas", "Motoristas", "QMotoristas", "TabVeiculos",
                   {Nomeado("DBLCBMotoristas", CT::Lookup("FK_Funcionarios", "Funcionário", "Funcionarios")),
                    CT::Obrigatorio(CT::Texto("Nome", "Nome", 60, true, 30)),
                    CT::Obrigatorio(CT::Mascara("CPF", "CPF", 14, "999.999.999-99", true))},
                   {{.Campo = "Nome", .Titulo = "Nome", .Largura = 40},
                    {.Campo = "CPF", .Titulo = "CPF", .Largura = 14}}),
             "", "G_MOTORISTASMDF", "CPF")},
    .Botoes = {{"BtnMDFe", "Consulta / Transmissão MDF-e"}, {"BtnImprimeDamdfe", "Imprime DAMDFE"}},
    .Eventos = {{"cdsMDF", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // Applies an order just when the dataset has none, so an index already chosen
                   // survives a later opening.
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("Numero");
                 }},
                {"cdsMDF", "AfterInsert", R::NovoManifesto},
                {"cdsDocumentos", "AfterInsert", R::NovoDocumento},
                {"DbLCBSerieNota", "OnExit", R::HabilitaNumero},
                {"DBEDChave", "OnExit", R::ConfereChave},
                {"BtnGravaDescarregamento", "OnClick", R::ConfereDocumentosDescarregamento},
                {"BtnGravaDescarregamento", "OnAfterClick", R::TotalizaDocumentos},
                {"BtnExclueDescarregamento", "OnAfterClick", R::TotalizaDocumentos},
                {"BtnInclueCarregamento", "OnClick", R::ConfereInclusaoCarregamento},
                {"BtnInclueDescarregamento", "OnClick", R::ConfereInclusaoDescarregamento},
                {"DbLCBUFCarregamento", "OnEnter", R::EntraUFCarregamento},
                {"DbLCBUFCarregamento", "OnExit", R::SaiUFCarregamento},
                {"DBLCBUFDescarregamento", "OnEnter", R::EntraUFDescarregamento},
                {"DBLCBUFDescarregamento", "OnExit", R::SaiUFDescarregamento},
                {"DBLCBMunicipioCarregamento", "OnExit", R::MunicipioCarregamentoEscolhido},
                {"DBLCBMunicipioDescarregamento", "OnExit", R::MunicipioDescarregamentoEscolhido},
                {"DBLCBUFPercurso", "OnExit", R::EstadoPercursoEscolhido},
                {"DBLCBTipoUnidadeTransporte", "OnExit", R::TipoUnidadeTransporteEscolhido},
                {"DBLCBTipoUnidadeCarga", "OnExit", R::TipoUnidadeCargaEscolhido},
                {"DbLCBVeiculo", "OnEnter", R::EntraVeiculo},
                {"DbLCBVeiculo", "OnExit", R::SaiVeiculo},
                {"DBLCBMotoristas", "OnEnter", R::EntraMotorista},
                {"DBLCBMotoristas", "OnExit", R::SaiMotorista},
                {"BtnGrava", "BeforePost", R::ConfereGravacao},
                {"BtnAltera", "OnClick", R::ConfereAlteracao},
                {"BtnExclue", "OnClick", R::ConfereExclusao},
                {"BtnMDFe", "OnClick", R::ConsultaTransmite},
                {"BtnImprimeDamdfe", "OnClick", R::ImprimeDamdfe}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadMDF(Dono); },
    .Calculados = {{.Campo = "CalcMDFeStatus", .Tamanho = 20, .Calcula = R::StatusMDFe},
                   {.Campo = "CalcFormaEmissaoMDFe", .Tamanho = 50, .Calcula = R::FormaEmissaoMDFe}},
};

// The rules work on the generic screen and don't include CadMDF.h, so the cast to the concrete
// class is made here, where TCadMDF is complete. A screen of another class throws std::bad_cast.
// The reference is to the window's own member: what an OnEnter stores is still there at the
// OnExit, and two open windows don't mix their values.
RegrasCadMDF::TEntradas& RegrasCadMDF::Entradas(TTelaGenerica& Tela) { return dynamic_cast<TCadMDF&>(Tela).Entradas; }

// The base class receives the definition above and has the controls ready when this body runs.
// Lookups by name are dereferenced at once, so each name used here must belong to a control the
// definition yields. The boxes are placed before the pages are adjusted.
TCadMDF::TCadMDF(TComponent* Dono) : TTelaGenerica(Dono, CadMDF) {
  // The list mixes calculated fields with stored ones. The three quantities are in it because
  // TotalizaDocumentos writes them from the document keys, and a typed number would be overwritten
  // at the next recount.
  for (const char* Campo : SoLeitura) MostraSoLeitura(*ControleDoCampo(Campo));
  // A plate not registered is taken as typed.
  auto& Veiculo = dynamic_cast<TKvDbLookupComboBox&>(*FindComponent("DbLCBVeiculo"));
  // SaiVeiculo completes this: it still checks the format of a typed plate, but copies vehicle
  // data just when a registered row is found.
  Veiculo.RelacionamentoObrigatorio = false;
  Veiculo.ConfirmaNaoRelacionamento = false;
  // The lists of a page side by side, in rows from where the first one stood.
  const auto Dispoe = [this](std::initializer_list<std::initializer_list<const char*>> Linhas) {
    // The starting height is read from the first box before anything moves, so that box keeps its
    // top and the rest follow it. Neither the outer list nor its first row may be empty.
    int Topo = dynamic_cast<TControl&>(*FindComponent(*Linhas.begin()->begin())).Top();
    for (const auto& Linha : Linhas) {
      // Both restart for each row: the left margin returns to 8, and the height of a tall row
      // doesn't carry over to the next.
      int Esquerda = 8, Altura = 0;
      for (const char* Nome : Linha) {
        auto& Grupo = dynamic_cast<TControl&>(*FindComponent(Nome));
        // Moves the box and keeps its own width and height.
        Grupo.SetBounds(Esquerda, Topo, Grupo.Width(), Grupo.Height());
        // With boxes 300 and 200 wide, the first stands at 8 and the second at 314, which is 8 +
        // 300 + 6.
        Esquerda += Grupo.Width() + 6;
        Altura = std::max(Altura, Grupo.Height());
      }
      // The tallest box sets the step, so no box overlaps the row below: from 40, with heights of
      // 120 and 150, the next row starts at 196.
      Topo += Altura + 6;
    }
  };
  // One call for each page, because the starting height comes from that page's own first box.
  Dispoe({{"GbCarregamento", "GbPercurso"}});
  // Documents stand beside their municipality and the units go in a second row, following the
  // order of the master chain.
  Dispoe({{"GbDescarregamento", "GbDocumentos"}, {"GbUnidadeTransporte", "GbUnidadeCarga"}});
  // Comes last, when the boxes have their final bounds.
  AjustaPaginas();
}
