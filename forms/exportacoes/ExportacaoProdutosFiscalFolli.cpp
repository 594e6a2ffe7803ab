// The Folli bookkeeping system's product file: one line per product grade
// of the company or its group between two product codes.
#include <filesystem>
#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosFolli.h"

namespace {

// Trims the code, so blanks around it neither affect the comparison of the range nor reach the
// query.
std::string CodigoProdutoFolli(TTelaGenerica& Tela, const char* Campo) {
  return Utf8::Apara(Tela.DataSet().FieldByName(Campo).AsString());
}

// Proposes the folder each time the screen is shown, replacing what the field held. The folder is
// created only when the export runs.
void PadroesProdutosFolli(TTelaGenerica& Tela) {
  Tela.DataSet()
      .FieldByName("Diretorio")
      .SetAsString((std::filesystem::path(PastaPessoal()) / "FOLLI" / "FONTE001").string());
}

// Leaving either code: the initial one after the final one, compared as texts, is refused.
void ConfereFaixaProdutosFolli(TTelaGenerica& Tela) {
  const std::string Inicial = CodigoProdutoFolli(Tela, "ProdutoInicial");
  const std::string Final = CodigoProdutoFolli(Tela, "ProdutoFinal");
  // With either code still empty there is no range to judge, so the user can fill the two in any
  // order. The comparison goes character by character: "10" to "9" is accepted because "1" sorts
  // before "9", while "9" to "10" is refused.
  if (Inicial.empty() || Final.empty() || Inicial <= Final) return;
  Mensagem("Produto Inicial Maior que Produto Final", 1);
  // The focus stays on the code being left, so the user corrects it before moving on.
  Tela.MantemFoco();
}

// Checks the range, makes the folder, reads the products and writes the file. Each step that fails
// shows its message and ends the run, and the file is opened only once there is at least one
// product.
void ExportaProdutosFolli(TTelaGenerica& Tela) {
  // The range is compared again because confirming need not pass through either OnExit. Unlike
  // there, empty codes are not exempt: an initial "A" with an empty final is refused, since "A"
  // sorts after the empty text.
  if (CodigoProdutoFolli(Tela, "ProdutoInicial") > CodigoProdutoFolli(Tela, "ProdutoFinal")) {
    Mensagem("Produto Inicial Maior que Produto Final", 1);
    return;
  }
  const std::string Pasta = Utf8::Apara(Tela.DataSet().FieldByName("Diretorio").AsString());
  if (!CriaPastaExportacao(Pasta)) return;
  TKvClientDataSet P;
  // The codes go to the provider as texts, although their parameter names begin with "i", because
  // a product code may contain letters.
  AbreExportacao(Tela, P, "dspProdutos",
                 {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                  {"iCodigoProdutoInicial", TValor::Texto(CodigoProdutoFolli(Tela, "ProdutoInicial"))},
                  {"iCodigoProdutoFinal", TValor::Texto(CodigoProdutoFolli(Tela, "ProdutoFinal"))}});
  // Stopping here means that an empty selection creates no file and leaves one from an earlier run
  // untouched.
  if (P.IsEmpty()) {
    Mensagem("Não há Produtos a exportar.", 1);
    return;
  }
  // The boolean result is not needed: on failure GravaArquivosExportacao has already shown the
  // message, and nothing follows the call.
  GravaArquivosExportacao(Pasta, [&](TGravacaoArquivos& G) {
    const size_t A =
        G.Abre(Utf8::Apara(Tela.DataSet().FieldByName("Arquivo").AsString()), TCodificacaoArquivo::Windows1252);
    // Each row becomes one line through ProdutoFolli. Its values are given by position, so their
    // order here must match the members of the record it takes: key, code, alternative
    // description, IPI classification, unit.
    for (P.First(); !P.Eof(); P.Next())
      G.Linha(A, ProdutoFolli({P.FieldByName("Pk").AsInteger(), P.FieldByName("CodigoProduto").AsString(),
                               P.FieldByName("DescricaoAlternativa").AsString(),
                               P.FieldByName("CodigoClassFiscalIpi").AsString(),
                               P.FieldByName("CodigoUnidade").AsString()}));
  });
}

// Both ends of the range are the same kind of field and differ only in name, caption and
// placement. Capitals are forced because the range is compared by character: a lower-case "a"
// would sort after "B".
DefinicaoCampo ProdutoDaFaixa(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  return {.Campo = Campo,
          .Caption = Caption,
          .Tipo = TTipoCampo::Lookup,
          .Nome = Nome,
          .Tamanho = 20,
          .Maiusculas = true,
          .Obrigatorio = true,
          .Lookup = "CodigosGradeProdutos",
          .MesmaLinha = MesmaLinha};
}

}  // namespace

// Leaving either code runs the same check, so the range is tested whichever one was changed last.
// The codes have no default, whereas the folder is filled by OnShow and the file name by Padroes.
extern const DefinicaoTela ExportacaoProdutosFiscalFolli{
    .Classe = "TExportacaoProdutosFiscalFolli",
    .Caption = "Exportação de Produtos para o Sistema de Escrita Fiscal da Folli",
    .Rotina = "AbreExportacaoProdutosFiscalFolli",
    .Argumentos = "",
    .Modulo = "DmExportacaoFiscalFoli",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CampoPastaExportacao(),
               ProdutoDaFaixa("ProdutoInicial", "Produto Inicial", "DbLCBProdutoInicial", false),
               ProdutoDaFaixa("ProdutoFinal", "Produto Final", "DbLCBProdutoFinal", false),
               CampoArquivoExportacao("Arquivo", "Arquivo:", "ECArquivo")},
    .Padroes = {{"Arquivo", "Produtos.Txt"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportacaoProdutosFiscalFolli", "OnShow", PadroesProdutosFolli},
                {"DbLCBProdutoInicial", "OnExit", ConfereFaixaProdutosFolli},
                {"DbLCBProdutoFinal", "OnExit", ConfereFaixaProdutosFolli},
                {"BtnPastas", "OnClick", [](TTelaGenerica& T) { EscolhePastaExportacao(T, "Diretorio"); }}},
    .Execucao = {.Texto = "Gerando Arquivo para Exportação de Produtos", .Executa = ExportaProdutosFolli},
};
