// The Folli bookkeeping system's customer and supplier files: one line per
// entity of the company or its group between two codes and two registration
// dates; those without a CNPJ or CPF listed in an error file instead.
#include <filesystem>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FViewTexto.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosFolli.h"

namespace {

// Exports the customers and suppliers chosen on a parameter screen to text files, one pass per
// entity type. The screen's cdsParametros row is the shared state: events fill it with defaults,
// enable the panels and warn about inverted ranges, and the export reads the same fields again.
// The run repeats the range and date checks, creates the folder, then lets each pass query its
// entities, collect their lines and write its own file. Errors of both passes gather in one
// object, so the error file is written once, after the last pass.
std::string TextoEntidadesFolli(TTelaGenerica& Tela, const char* Campo) {
  return Utf8::Apara(Tela.DataSet().FieldByName(Campo).AsString());
}

// Option "0" lets both types through, "1" only customers and "2" only suppliers, matching the
// values of the RGClientesFornecedores options. Any other text, including an empty one, selects
// neither type.
bool PassaEntidadesFolli(TTelaGenerica& Tela, TTipoEntidadeFolli Tipo) {
  const std::string Opcao = TextoEntidadesFolli(Tela, "ClientesFornecedores");
  return Opcao == "0" || Opcao == (Tipo == TTipoEntidadeFolli::Cliente ? "1" : "2");
}

// Runs when the screen is shown and again on each change of ClientesFornecedores, so the enabled
// panels follow the option. With "1", PnlClientes is enabled and PnlFornecedores disabled.
void HabilitaPaineisFolli(TTelaGenerica& Tela) {
  // std::pair deduces const char* for both names, which gives the two entries one common type
  // although the literals differ in length. A panel that is not found, or is not a TControl, is
  // skipped by the null test.
  for (const auto& [Painel, Tipo] : {std::pair{"PnlClientes", TTipoEntidadeFolli::Cliente},
                                     std::pair{"PnlFornecedores", TTipoEntidadeFolli::Fornecedor}})
    if (auto* P = dynamic_cast<TControl*>(Tela.FindComponent(Painel))) P->SetEnabled(PassaEntidadesFolli(Tela, Tipo));
}

// The default period runs from the first day of the previous month to today: opened on 15 March,
// it covers 1 February to 15 March.
void PadroesEntidadesFolli(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  P.FieldByName("InicialCadastro").SetAsDateTime(PrimeiroDiaMes(SomaMeses(-1, Date())));
  P.FieldByName("FinalCadastro").SetAsDateTime(Date());
  P.FieldByName("Diretorio").SetAsString((std::filesystem::path(PastaPessoal()) / "Fisco" / "FONTE001").string());
  // Called explicitly so that the panels match the option from the start, without waiting for the
  // user to change it.
  HabilitaPaineisFolli(Tela);
}

// The entity code of the combo's key; 0 when none is chosen.
int64_t CodigoEntidadeFolli(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  // A null key and a key of 0 both mean that nothing is chosen, and the table is not consulted for
  // either.
  if (F.IsNull() || F.AsInteger() == 0) return 0;
  // The combo holds the primary key, while ranges are expressed in the entity's CODIGO, so the key
  // has to be translated first. A result that is not an integer becomes 0, the same as no choice.
  const TValor Codigo = ValorCampoPorPk("ENTIDADES", "CODIGO", F.AsInteger());
  return Codigo.EhInteiro() ? Codigo.ComoInteiro() : 0;
}

// Compares entity codes, not primary keys, whose order may differ from that of the codes. Equal
// codes are a valid range of one entity: 120 to 120 passes, 120 to 80 is inverted.
bool FaixaInvertidaFolli(TTelaGenerica& Tela, TTipoEntidadeFolli Tipo) {
  const bool Cliente = Tipo == TTipoEntidadeFolli::Cliente;
  return CodigoEntidadeFolli(Tela, Cliente ? "ClienteInicial" : "FornecedorInicial") >
         CodigoEntidadeFolli(Tela, Cliente ? "ClienteFinal" : "FornecedorFinal");
}

// Shared by the check on leaving a combo and by the export, so both give the same text. It returns
// string literals, which stay valid for the whole program.
const char* MensagemFaixaFolli(TTipoEntidadeFolli Tipo) {
  return Tipo == TTipoEntidadeFolli::Cliente ? "Cliente Inicial Maior que Cliente Final"
                                             : "Fornecedor Inicial Maior que Fornecedor Final";
}

// Leaving a combo with both chosen: an initial code after the final one is refused.
void ConfereFaixaEntidadesFolli(TTelaGenerica& Tela, TTipoEntidadeFolli Tipo) {
  const bool Cliente = Tipo == TTipoEntidadeFolli::Cliente;
  // The final code is tested first because an unchosen one counts as 0: with 5 chosen as initial,
  // 5 > 0 would look inverted while the user is still filling in the panel. An unchosen initial
  // code needs no such test, since 0 is not greater than a positive final code.
  if (CodigoEntidadeFolli(Tela, Cliente ? "ClienteFinal" : "FornecedorFinal") == 0 || !FaixaInvertidaFolli(Tela, Tipo))
    return;
  Mensagem(MensagemFaixaFolli(Tipo), 1);
  Tela.MantemFoco();
}

// Only two filled dates can be inverted; a period with either end empty passes as open. Equal
// dates also pass, so a single day can be exported.
bool DatasInvertidasFolli(TTelaGenerica& Tela) {
  const TDateTime Inicial = Tela.DataSet().FieldByName("InicialCadastro").AsDateTime();
  const TDateTime Final = Tela.DataSet().FieldByName("FinalCadastro").AsDateTime();
  return !DataVazia(Inicial) && !DataVazia(Final) && Final < Inicial;
}

void ConfereDatasCadastroFolli(TTelaGenerica& Tela) {
  if (!DatasInvertidasFolli(Tela)) return;
  Mensagem("Data Cadastro Inicial Maior que Data Cadastro Final", 1);
  Tela.MantemFoco();
}

// Copies the current row of the query into a plain record and does not move the cursor, so the
// caller controls the loop. PessoaJuridica is the only field trimmed here; the other texts go on
// as read.
TEntidadeFolli EntidadeFolli(TClientDataSet& E) {
  auto T = [&](const char* Campo) { return E.FieldByName(Campo).AsString(); };
  TEntidadeFolli R;
  R.Codigo = E.FieldByName("Codigo").AsInteger();
  R.Cnpj = T("Cnpj");
  R.Cpf = T("CPF");
  R.Nome = T("Nome");
  R.NomeReduzido = T("NomeReduzido");
  R.InscricaoEstadual = T("InscricaoEstadual");
  R.PessoaJuridica = Utf8::Apara(T("PessoaJuridica"));
  R.ContaCliente = T("ContaCliente");
  R.ContaFornecedor = T("ContaFornecedor");
  R.Endereco = T("Endereco");
  R.Numero = T("Numero");
  R.Complemento = T("Complemento");
  R.Bairro = T("Bairro");
  R.Cep = T("Cep");
  R.Cidade = T("Cidade");
  R.SiglaEstado = T("SiglaEstado");
  R.TelefoneResidencial = T("TelefoneResidencial");
  R.TelefoneComercial = T("TelefoneComercial");
  R.TelefoneFax = T("TelefoneFax");
  return R;
}

// An empty date still becomes a date parameter, carrying DataNula, so the query receives both date
// parameters whether or not they were filled in.
TValor DataCadastroFolli(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return TValor::Data(F.IsNull() ? DataNula() : F.AsDateTime());
}

// Handles one entity type from query to file. Lines and errors are added to the caller's Arquivos,
// which must outlive the call because the summary and the error file are made from it afterwards.
void PassaEntidadeFolli(TTelaGenerica& Tela, TTipoEntidadeFolli Tipo, TArquivosEntidadesFolli& Arquivos) {
  const bool Cliente = Tipo == TTipoEntidadeFolli::Cliente;
  // The lambda captures this function's locals and parameters by reference, so it has to finish
  // before the function returns.
  ExecutaAguardandoMetodo(
      &Tela,
      Cliente ? "Gerando Arquivo para Exportação de Clientes" : "Gerando Arquivo para Exportação de Fornecedores", [&] {
        TKvClientDataSet E;
        // The same provider serves both types; ClienteFornecedor, "C" or "F", tells them apart,
        // and the range comes from the combos of the matching panel. An unchosen combo sends the
        // code 0.
        AbreExportacao(Tela, E, "dspEntidades",
                       {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                        {"iEntidadeInicial", TValor::Inteiro64(CodigoEntidadeFolli(
                                                 Tela, Cliente ? "ClienteInicial" : "FornecedorInicial"))},
                        {"iEntidadeFinal",
                         TValor::Inteiro64(CodigoEntidadeFolli(Tela, Cliente ? "ClienteFinal" : "FornecedorFinal"))},
                        {"dCadastroInicial", DataCadastroFolli(Tela, "InicialCadastro")},
                        {"dCadastroFinal", DataCadastroFolli(Tela, "FinalCadastro")},
                        {"ClienteFornecedor", TValor::Texto(Cliente ? "C" : "F")}});
        // All rows are read and sorted into Arquivos before the output file is opened, so reading
        // and writing do not overlap.
        for (E.First(); !E.Eof(); E.Next()) AcrescentaEntidadeFolli(Arquivos, EntidadeFolli(E), Tipo);
        GravaArquivosExportacao(TextoEntidadesFolli(Tela, "Diretorio"), [&](TGravacaoArquivos& G) {
          const size_t A = G.Abre(TextoEntidadesFolli(Tela, Cliente ? "ArquivoClientes" : "ArquivoFornecedores"),
                                  TCodificacaoArquivo::Windows1252);
          // Arquivos may already hold the customers' lines when the supplier pass runs, so only
          // the list of the current type is written.
          for (const std::string& L : Cliente ? Arquivos.Clientes : Arquivos.Fornecedores) G.Linha(A, L);
        });
      });
}

void ExportaEntidadesFolli(TTelaGenerica& Tela) {
  // Only the types to be exported are checked, so an inverted range left in a disabled panel does
  // not stop the run. Here an unchosen final code is not exempt: initial 5 against 0 counts as
  // inverted. Both types are checked before anything is written.
  for (TTipoEntidadeFolli Tipo : {TTipoEntidadeFolli::Cliente, TTipoEntidadeFolli::Fornecedor})
    if (PassaEntidadesFolli(Tela, Tipo) && FaixaInvertidaFolli(Tela, Tipo)) {
      Mensagem(MensagemFaixaFolli(Tipo), 1);
      return;
    }
  // Repeats the check made on leaving the date fields, because the run must not depend on the
  // focus having passed through them.
  if (DatasInvertidasFolli(Tela)) {
    Mensagem("Data Cadastro Inicial Maior que Data Cadastro Final", 1);
    return;
  }
  const std::string Pasta = TextoEntidadesFolli(Tela, "Diretorio");
  // The folder must be available before either pass, and a failure here ends the run before any
  // query is opened.
  if (!CriaPastaExportacao(Pasta)) return;
  // One object serves both passes, so the summary covers customers and suppliers together and
  // their errors end up in a single list.
  TArquivosEntidadesFolli Arquivos;
  for (TTipoEntidadeFolli Tipo : {TTipoEntidadeFolli::Cliente, TTipoEntidadeFolli::Fornecedor})
    if (PassaEntidadesFolli(Tela, Tipo)) PassaEntidadeFolli(Tela, Tipo, Arquivos);
  Mensagem(ResumoEntidadesFolli(Arquivos), 2);
  // With no errors the run ends here: no error file is opened and no question is asked.
  if (Arquivos.Erros.empty()) return;
  const bool Gravou = GravaArquivosExportacao(Pasta, [&](TGravacaoArquivos& G) {
    const size_t A = G.Abre(ArquivoErrosEntidadesFolli, TCodificacaoArquivo::Windows1252);
    for (const std::string& L : Arquivos.Erros) G.Linha(A, L);
  });
  // The order of the conditions matters: the question is asked only once the error file was
  // written, and the viewer opens that same path only on a yes.
  if (Gravou && Mensagem("Deseja ver os logs de erros de exportação de Clientes/Fornecedores ?", 3) == mrYes)
    AbreFViewTexto(&Tela, (std::filesystem::path(Pasta) / ArquivoErrosEntidadesFolli).string());
}

// Gives the four range combos the same type and makes them mandatory; callers vary only the names
// and the lookup source. Designated initialisers must keep the member order of DefinicaoCampo.
DefinicaoCampo EntidadeDaFaixa(const char* Campo, const char* Caption, const char* Nome, const char* Lookup,
                               bool MesmaLinha) {
  return {.Campo = Campo,
          .Caption = Caption,
          .Tipo = TTipoCampo::Lookup,
          .Nome = Nome,
          .Obrigatorio = true,
          .Lookup = Lookup,
          .MesmaLinha = MesmaLinha};
}

}  // namespace

// The extern is needed because a const object at namespace scope is otherwise visible only in its
// own source file. Names here are matched as text: the panel names with HabilitaPaineisFolli, the
// field names with the FieldByName calls, and the option values with PassaEntidadesFolli. Renaming
// one side alone still compiles but breaks the link at run time.
extern const DefinicaoTela ExportacaoEntidadesFiscalFolli{
    .Classe = "TExportacaoEntidadesFiscalFolli",
    .Caption = "Exportação de Clientes e Fornecedores para o Sistema de Escrita Fiscal da Folli",
    .Rotina = "AbreExportacaoEntidadesFiscalFolli",
    .Argumentos = "",
    .Modulo = "DmExportacaoFiscalFoli",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos =
        {{.Nome = "GrpExportar",
          .Caption = "Exportar",
          .Campos = {{.Campo = "ClientesFornecedores",
                      .Tipo = TTipoCampo::Opcoes,
                      .Nome = "RGClientesFornecedores",
                      .Opcoes = {{"Clientes e Fornecedores", "0"},
                                 {"Somente Clientes", "1"},
                                 {"Somente Fornecedores", "2"}}}}},
         {.Nome = "GrpDataCadastro",
          .Caption = " Data de Cadastro ",
          .Campos = {{.Campo = "InicialCadastro",
                      .Caption = "Data Inicial:",
                      .Tipo = TTipoCampo::Data,
                      .Nome = "EDInicialCadastro"},
                     {.Campo = "FinalCadastro",
                      .Caption = "Data Final:",
                      .Tipo = TTipoCampo::Data,
                      .Nome = "EDFinalCadastro",
                      .MesmaLinha = true}}},
         {.Nome = "PnlClientes",
          .Caption = "Clientes",
          .Campos = {EntidadeDaFaixa("ClienteInicial", "Cliente Inicial", "DbLCBClienteInicial", "Clientes", false),
                     EntidadeDaFaixa("ClienteFinal", "Cliente Final", "DbLCBClienteFinal", "Clientes", false),
                     CampoArquivoExportacao("ArquivoClientes", "Arquivo Clientes:", "ECArquivoClientes")}},
         {.Nome = "PnlFornecedores",
          .Caption = "Fornecedores",
          .Campos = {EntidadeDaFaixa("FornecedorInicial", "Fornecedor Inicial", "DbLCBFornecedorInicial",
                                     "Fornecedores", false),
                     EntidadeDaFaixa("FornecedorFinal", "Fornecedor Final", "DbLCBFornecedorFinal", "Fornecedores",
                                     false),
                     CampoArquivoExportacao("ArquivoFornecedores", "Arquivo Fornecedores:", "ECArquivoFornecedores")}},
         {.Nome = "GrpPasta", .Caption = "Pasta", .Campos = {CampoPastaExportacao()}}},
    .Padroes = {{"ClientesFornecedores", "0"},
                {"ArquivoClientes", "Clientes.Txt"},
                {"ArquivoFornecedores", "Forneced.Txt"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportacaoEntidadesFiscalFolli", "OnShow", PadroesEntidadesFolli},
                {"cdsParametros", "ClientesFornecedores.OnChange", HabilitaPaineisFolli},
                {"EDInicialCadastro", "OnExit", ConfereDatasCadastroFolli},
                {"EDFinalCadastro", "OnExit", ConfereDatasCadastroFolli},
                {"DbLCBClienteInicial", "OnExit",
                 [](TTelaGenerica& T) { ConfereFaixaEntidadesFolli(T, TTipoEntidadeFolli::Cliente); }},
                {"DbLCBClienteFinal", "OnExit",
                 [](TTelaGenerica& T) { ConfereFaixaEntidadesFolli(T, TTipoEntidadeFolli::Cliente); }},
                {"DbLCBFornecedorInicial", "OnExit",
                 [](TTelaGenerica& T) { ConfereFaixaEntidadesFolli(T, TTipoEntidadeFolli::Fornecedor); }},
                {"DbLCBFornecedorFinal", "OnExit",
                 [](TTelaGenerica& T) { ConfereFaixaEntidadesFolli(T, TTipoEntidadeFolli::Fornecedor); }},
                {"BtnPastas", "OnClick", [](TTelaGenerica& T) { EscolhePastaExportacao(T, "Diretorio"); }}},
    .Execucao = {.Texto = "", .Executa = ExportaEntidadesFolli},
};
