// The Contmatic bookkeeping files of the current company's invoices issued
// in a period: one file of received invoices and one of outgoing-table
// invoices, each invoice summed per CFOP, each file written whole or not at
// all.
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosContmatic.h"

namespace {

// Exports one company's incoming and outgoing invoices for a span of days within a month, each
// direction to its own text file. The screen's cdsParametros row drives everything: events keep
// the days and the displayed file names in step with the month, folder, nickname and invoice type.
// The run validates the days, creates the folder and loads the company's state and accounts into
// one parameter object. Each selected direction then reads its invoices with their nested items
// into memory, turns them into a single text and writes it. A direction without invoices does not
// prevent the other from running.
std::string ParametroContmatic(TTelaGenerica& Tela, const char* Campo) {
  return Utf8::Apara(Tela.DataSet().FieldByName(Campo).AsString());
}

// TipoNota "0" selects both directions, "1" only Entrada and "2" only Saida. The displayed names
// and the export both ask here, so they agree on what will be written.
bool PassaContmatic(TTelaGenerica& Tela, TDirecaoContmatic Direcao) {
  const std::string Tipo = ParametroContmatic(Tela, "TipoNota");
  return Tipo == "0" || Tipo == (Direcao == TDirecaoContmatic::Entrada ? "1" : "2");
}

// Returns an empty string for a direction that is not selected, which blanks its field on the
// screen: with TipoNota "1", only the incoming path is shown.
std::string ArquivoContmatic(TTelaGenerica& Tela, TDirecaoContmatic Direcao) {
  if (!PassaContmatic(Tela, Direcao)) return "";
  const std::string Nome =
      NomeArquivoContmatic(ParametroContmatic(Tela, "Apelido"), Direcao, ParametroContmatic(Tela, "MesAno"));
  return (std::filesystem::path(ParametroContmatic(Tela, "Diretorio")) / Nome).string();
}

// Must run after any change to MesAno, Diretorio, Apelido or TipoNota, the four fields the paths
// depend on. It writes only the two path fields, which have no OnChange event in the table below,
// so it does not trigger itself.
void AtualizaNomesArquivos(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  P.FieldByName("ArquivoNotasEntrada").SetAsString(ArquivoContmatic(Tela, TDirecaoContmatic::Entrada));
  P.FieldByName("ArquivoNotasSaida").SetAsString(ArquivoContmatic(Tela, TDirecaoContmatic::Saida));
}

// DiaInicial is left out of the day adjustment. The names are rebuilt as well because MesAno is
// part of what they are made from.
void MesAlteradoContmatic(TTelaGenerica& Tela) {
  AjustaDiasAoMesExportacao(Tela, {"DiaFinal", "DiaIntegracao"});
  AtualizaNomesArquivos(Tela);
}

void PadroesContmatic(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  MesAnteriorExportacao(Tela, {"DiaFinal", "DiaIntegracao"});
  P.FieldByName("Diretorio").SetAsString((std::filesystem::path(PastaPessoal()) / "CONTFAT").string());
  // IncluiDIPI starts as "S" only when the store's TipoEmpresa is exactly "I", and as "N" for any
  // other value. It is just a default that the user can change on the screen.
  P.FieldByName("IncluiDIPI").SetAsString(CampoConfiguracaoLoja("TipoEmpresa").AsString() == "I" ? "S" : "N");
  // The two paths are derived values: the export builds the names again from their sources and
  // does not read these fields, so typing in them would have no effect. They are therefore
  // read-only and left out of the tab order.
  for (const char* Campo : {"ArquivoNotasEntrada", "ArquivoNotasSaida"})
    if (auto* E = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo(Campo))) {
      E->SetReadOnly(true);
      E->SetTabStop(false);
    }
  // Comes last because the paths need the month and the folder set above.
  AtualizaNomesArquivos(Tela);
}

TNotaContmatic NotaContmatic(TClientDataSet& N, TClientDataSet& I, TDirecaoContmatic Direcao) {
  const bool Saida = Direcao == TDirecaoContmatic::Saida;
  auto T = [&](const char* Campo) { return N.FieldByName(Campo).AsString(); };
  TNotaContmatic R;
  R.Direcao = Direcao;
  R.DataEmissao = N.FieldByName("DataEmissao").AsDateTime();
  // The second date is the departure date for an outgoing invoice and the posting date for an
  // incoming one.
  R.SegundaData = N.FieldByName(Saida ? "DataSaida" : "DataLancamento").AsDateTime();
  R.CodigoNota = N.FieldByName("CodigoNota").AsInteger();
  R.Especie = T("Especie");
  R.Serie = T(Saida ? "SerieNotaFiscal" : "SerieNota");
  R.Cnpj = T("Cnpj");
  R.Cpf = T("CPF");
  R.InscricaoEstadual = T(Saida ? "InscEstadual" : "InscricaoEstadual");
  R.Nome = T(Saida ? "NomeCliente" : "NomeFornecedor");
  R.Uf = T("UF");
  R.ContaCliente = T("ContaCliente");
  R.ContaFornecedor = T("ContaFornecedor");
  R.OperacaoDevolucao = Utf8::Apara(T("OperacaoDevolucao"));
  // Read for outgoing invoices only; an incoming one keeps the member's initial value.
  // TipoTributacaoPisCofins is treated the same way in the items.
  if (Saida) R.CalculaIcmsSimples = Utf8::Apara(T("CalculaIcmsSimples"));
  for (I.First(); !I.Eof(); I.Next()) {
    // AsBCD reads the amounts as decimals, which avoids binary floating-point rounding before they
    // are summed.
    auto V = [&](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
    auto L = [&](const char* Campo) { return Utf8::Apara(I.FieldByName(Campo).AsString()); };
    TItemContmatic Item;
    Item.NaturezaFiscal = I.FieldByName("NaturezaFiscal").AsString();
    Item.TipoTributacaoIcms = L("TipoTributacaoIcms");
    Item.TipoTributacaoIpi = L("TipoTributacaoIpi");
    if (Saida) Item.TipoTributacaoPisCofins = L("TipoTributacaoPisCofins");
    Item.AliquotaIcms = V("AliquotaIcms");
    Item.ValorUnitario = V("ValorUnitario");
    Item.Quantidade = V("QuantidadeItem");
    Item.BaseIcms = V("BaseIcms");
    Item.ValorIcms = V("ValorIcms");
    Item.BaseIcmsSt = V("BaseIcmsSubstTrib");
    Item.ValorIcmsSt = V("ValorIcmsSubstTrib");
    Item.BaseIpi = V("BaseIpi");
    Item.ValorIpi = V("ValorIpi");
    Item.ValorTotal = V("ValorTotal");
    Item.Frete = V("FreteProporcional");
    Item.Seguro = V("SeguroProporcional");
    Item.Despesas = V("DespAcessoriaProporcional");
    Item.Desconto = V("DescontoProporcional");
    Item.CodigoClassificacao = I.FieldByName("CodigoClasFiscal").AsString();
    Item.DescricaoClassificacao = I.FieldByName("DescricaoClasFiscal").AsString();
    // Item is moved to spare copying its strings; it is not used again and a new one is made for
    // the next row.
    R.Itens.push_back(std::move(Item));
  }
  return R;
}

// One direction's invoices read and written to its file; none to write
// shows its message and leaves an earlier file as it was.
void ExportaNotasContmatic(TTelaGenerica& Tela, TDirecaoContmatic Direcao, const TParametrosContmatic& Parametros) {
  const bool Saida = Direcao == TDirecaoContmatic::Saida;
  ExecutaAguardandoMetodo(&Tela, Saida ? "Exportando NF Saida" : "Exportando NF Entrada", [&] {
    // The declaration order matters: locals are destroyed in reverse, so I, which is attached to a
    // field of N, goes before N does.
    TKvClientDataSet N, I;
    AbreExportacao(Tela, N, Saida ? "dspNotasSaidas" : "dspNotasEntradas",
                   {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                    {"DataInicial", TValor::Data(DiaDoMesExportacao(Tela, "DiaInicial"))},
                    {"DataFinal", TValor::Data(DiaDoMesExportacao(Tela, "DiaFinal"))}});
    // This return leaves only the lambda, so ExportaContmatic carries on with the next direction.
    // It also comes before any file is opened.
    if (N.IsEmpty()) {
      Mensagem(Saida ? "Não há Notas de Saída a exportar." : "Não há Notas de Entrada a exportar.", 1);
      return;
    }
    I.SetDataSetField(&N.FieldByName(Saida ? "QBaseIcmsNotaSaida" : "QBaseIcmsNotaEntrada"));
    std::vector<TNotaContmatic> Notas;
    // All invoices are copied to memory first, since the text is made from the complete list in
    // one step.
    for (N.First(); !N.Eof(); N.Next()) Notas.push_back(NotaContmatic(N, I, Direcao));
    GravaArquivosExportacao(ParametroContmatic(Tela, "Diretorio"), [&](TGravacaoArquivos& G) {
      // The text is composed before G.Abre is called, so the file is not opened until its whole
      // content is ready.
      const std::string Texto = TextoArquivoContmatic(Notas, Parametros);
      // Uses the same three inputs as ArquivoContmatic, so the file written bears the name shown
      // on the screen.
      const std::string Nome =
          NomeArquivoContmatic(ParametroContmatic(Tela, "Apelido"), Direcao, ParametroContmatic(Tela, "MesAno"));
      G.Texto(G.Abre(Nome, TCodificacaoArquivo::Windows1252), Texto);
    });
  });
}

void ExportaContmatic(TTelaGenerica& Tela) {
  // A day that gives no date, returned as 0, stops the run at the first one found. Its field gets
  // the focus and goes through the same check as on leaving it, so the user can correct it in
  // place.
  for (const char* Dia : {"DiaInicial", "DiaFinal", "DiaIntegracao"})
    if (DiaDoMesExportacao(Tela, Dia) == 0) {
      Tela.FocusControl(Tela.ControleDoCampo(Dia));
      ConfereDiaExportacao(Tela, Dia);
      return;
    }
  if (!CriaPastaExportacao(ParametroContmatic(Tela, "Diretorio"))) return;
  const TValor Empresa = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  TKvClientDataSet Uf, Contas;
  // Both queries depend only on the company, so they are opened once here and their values serve
  // both directions.
  AbreExportacao(Tela, Uf, "dspUFLicenciado", {{"FK_EMPRESAS", Empresa}});
  AbreExportacao(Tela, Contas, "dspContasIntegracaoContabil", {{"FK_EMPRESAS", Empresa}});
  TParametrosContmatic P;
  P.UfEmpresa = Utf8::Apara(Uf.FieldByName("SiglaEstados").AsString());
  // Without the company's state neither direction is exported. The check comes after the folder
  // was created, so an empty folder may remain, but no invoice has been read yet.
  if (P.UfEmpresa.empty()) {
    Mensagem("UF indefinida para o Licenciado.", 1);
    return;
  }
  P.DiaIntegracao = Tela.DataSet().FieldByName("DiaIntegracao").AsInteger();
  P.ClientesSintetico = Contas.FieldByName("ClientesSintetico").AsString();
  P.FornecedoresSintetico = Contas.FieldByName("FornecedoresSintetico").AsString();
  // Only an exact "S" turns this on; "N" or an empty value leaves it off.
  P.IncluiDipi = ParametroContmatic(Tela, "IncluiDIPI") == "S";
  // Each direction is tested and exported separately, incoming first, with the same parameters.
  // With TipoNota "2" the first call is skipped and only the outgoing file is made.
  if (PassaContmatic(Tela, TDirecaoContmatic::Entrada)) ExportaNotasContmatic(Tela, TDirecaoContmatic::Entrada, P);
  if (PassaContmatic(Tela, TDirecaoContmatic::Saida)) {
    ExportaNotasContmatic(Tela, TDirecaoContmatic::Saida, P);
    Mensagem("Processo concluído.", 2);
  }
}

}  // namespace

// The extern makes this const object visible to other source files. The OnChange entries for
// Diretorio, Apelido and TipoNota only rebuild the names, while MesAno also adjusts the days
// first. A new field that affects the file names needs its own entry here, or the displayed paths
// go stale. Field and control names are matched as text with the functions above, so they must be
// changed together.
extern const DefinicaoTela ExportacaoFiscalContmatic{
    .Classe = "TExportacaoFiscalContmatic",
    .Caption = "Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Contmatic",
    .Rotina = "AbreExportacaoFiscalContmatic",
    .Argumentos = "",
    .Modulo = "DMExportacaoFiscalContmatic",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos =
        {{.Nome = "GrpPeriodo",
          .Caption = "Período",
          .Campos =
              {CampoMesExportacao("MesAno", "Mês Movimento:", "EDMesAnoMovimento"),
               CampoDiaExportacao("DiaInicial", "Dia Inicial:", "ENDiaInicial", true),
               CampoDiaExportacao("DiaFinal", "Dia Final:", "ENDiaFinal", true),
               CampoDiaExportacao("DiaIntegracao", "Dia Integração:", "ENDiaIntegracao", true),
               CampoTipoNotaExportacao(),
               {.Campo = "IncluiDIPI", .Caption = "Inclui DIPI", .Tipo = TTipoCampo::SimNao, .Nome = "CBIncluiDIPI"}}},
         {.Nome = "GrpArquivos",
          .Caption = "Arquivos",
          .Campos =
              {CampoPastaExportacao(),
               {.Campo = "Apelido", .Caption = "Apelido:", .Nome = "ECApelido", .Tamanho = 20, .Obrigatorio = true},
               {.Campo = "ArquivoNotasEntrada",
                .Caption = "Notas de Entrada:",
                .Nome = "ECArquivoNotasEntrada",
                .Tamanho = 280,
                .TamanhoDigitado = 50},
               {.Campo = "ArquivoNotasSaida",
                .Caption = "Notas de Saída:",
                .Nome = "ECArquivoNotasSaida",
                .Tamanho = 280,
                .TamanhoDigitado = 50}}}},
    .Padroes = {{"Apelido", "APELIDO"}, {"TipoNota", "0"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportacaoFiscalContmatic", "OnShow", PadroesContmatic},
                {"ENDiaInicial", "OnExit", [](TTelaGenerica& T) { ConfereDiaExportacao(T, "DiaInicial"); }},
                {"ENDiaFinal", "OnExit", [](TTelaGenerica& T) { ConfereDiaExportacao(T, "DiaFinal"); }},
                {"ENDiaIntegracao", "OnExit", [](TTelaGenerica& T) { ConfereDiaExportacao(T, "DiaIntegracao"); }},
                {"cdsParametros", "MesAno.OnChange", MesAlteradoContmatic},
                {"cdsParametros", "Diretorio.OnChange", AtualizaNomesArquivos},
                {"cdsParametros", "Apelido.OnChange", AtualizaNomesArquivos},
                {"cdsParametros", "TipoNota.OnChange", AtualizaNomesArquivos},
                {"BtnPastas", "OnClick", [](TTelaGenerica& T) { EscolhePastaExportacao(T, "Diretorio"); }}},
    .Execucao = {.Texto = "", .Executa = ExportaContmatic},
};
