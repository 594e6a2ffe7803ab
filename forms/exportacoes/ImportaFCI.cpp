// The state authority's answer to the import content sheet read into the
// current company's FCI rows of its products, stored in one transaction.
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"
#include "regras/exportacoes/RegistrosFCI.h"

namespace {

// Lets the user pick the file and stores its path in the parameter; reading waits until
// ImportaArquivoFCI runs.
void EscolheArquivoFCI(TTelaGenerica& Tela) {
  TOpenDialog Dialogo(&Tela);
  Dialogo.Filter = "Arquivo Texto (*.txt)|*.txt|Todos os Arquivos (*.*)|*.*";
  TField& Arquivo = Tela.DataSet().FieldByName("Arquivo");
  Dialogo.FileName = Utf8::Apara(Arquivo.AsString());
  // A cancelled dialog leaves both the field and the state of the dataset as they were.
  if (!Dialogo.Execute()) return;
  // A field can be set only while its dataset is being edited, so a dataset in browse state enters
  // edit first.
  if (Tela.DataSet().State() == TDataSetState::dsBrowse) Tela.DataSet().Edit();
  Arquivo.SetAsString(Dialogo.FileName);
}

// Splits the text at each line feed. "A\nB" and "A\nB\n" both give two lines, an empty line in the
// middle is kept, and an empty text gives no lines. A carriage return before the line feed stays
// at the end of its line.
std::vector<std::string> LinhasDoRetornoFCI(std::string Texto) {
  // The UTF-8 byte order mark would otherwise become part of the first field of the header line.
  if (Texto.starts_with("\xEF\xBB\xBF")) Texto.erase(0, 3);
  std::vector<std::string> Linhas;
  for (size_t Inicio = 0; Inicio < Texto.size();) {
    size_t Fim = Texto.find('\n', Inicio);
    // A last line without a line feed runs to the end of the text; Inicio then passes Texto.size()
    // and ends the loop.
    if (Fim == std::string::npos) Fim = Texto.size();
    Linhas.push_back(Texto.substr(Inicio, Fim - Inicio));
    Inicio = Fim + 1;
  }
  return Linhas;
}

// The current product's FCI row of the company that the answer fills,
// positioned, or a new row of the company appended.
void PosicionaLinhaFCI(TClientDataSet& F, int Empresa, int Produto, const std::string& Codigo) {
  // Only the codes of this company are collected, so the index that LinhaFCIDoRetorno returns
  // counts this company's rows and not all rows of the product.
  std::vector<std::string> Codigos;
  for (F.First(); !F.Eof(); F.Next())
    if (F.FieldByName("FK_Empresas").AsInteger() == Empresa) Codigos.push_back(F.FieldByName("CodigoFCI").AsString());
  const std::optional<size_t> Linha = LinhaFCIDoRetorno(Codigos, Codigo);
  if (!Linha) {
    F.Append();
    // A new row takes its key from the generator and is tied to company and product here; the
    // caller fills in the remaining values and posts.
    F.FieldByName("Pk").SetAsInteger(LeGenerator("G_PRODUTOSFCI"));
    F.FieldByName("FK_Empresas").SetAsInteger(Empresa);
    F.FieldByName("FK_Produtos").SetAsInteger(Produto);
    return;
  }
  // Walks again to turn that index into a row. K advances only on rows of the company, because &&
  // skips K++ on the others: for rows of companies 1, 2, 1 and index 1 of company 1, it stops on
  // the third row.
  size_t K = 0;
  for (F.First(); !F.Eof(); F.Next())
    if (F.FieldByName("FK_Empresas").AsInteger() == Empresa && K++ == *Linha) break;
  // The row is left in edit, as an appended one is in insert, so the caller can set fields and
  // Post() in either case.
  F.Edit();
}

// Reads and parses the whole file before opening any query, then checks its owner, and only then
// changes rows. A failure in one of these steps therefore stores nothing.
void ImportaArquivoFCI(TTelaGenerica& Tela) {
  const std::string Arquivo = Utf8::Apara(Tela.DataSet().FieldByName("Arquivo").AsString());
  std::string Texto;
  try {
    LeTextoArquivo(Arquivo, Texto);
  } catch (const std::exception&) {
    return (void)Mensagem("Arquivo: " + Arquivo + " não encontrado.", 1);
  }
  TRetornoFCI Retorno;
  try {
    Retorno = LeRetornoFCI(LinhasDoRetornoFCI(std::move(Texto)));
  } catch (const EArquivoFCI& E) {
    return (void)Mensagem(E.what(), 1);
  }
  const int Empresa = KvAmbiente().PkEmpresa();
  TKvClientDataSet E, Produtos, F;
  AbreExportacao(Tela, E, "dspEmpresasEnvio", {{"iFK_Empresas", TValor::Inteiro32(Empresa)}});
  // The CNPJ in the file's header must equal the company's, compared as text, so another company's
  // answer is refused before its products are even read.
  if (Utf8::Apara(E.FieldByName("CNPJ").AsString()) != Retorno.Cabecalho.Cnpj)
    return (void)Mensagem("Arquivo não pertence a empresa selecionada. CNPJ do Arquivo: " + Retorno.Cabecalho.Cnpj, 1);
  AbreExportacao(Tela, Produtos, "dspProdutosRetorno",
                 {{"FK_EMPRESAS", TValor::Inteiro32(Empresa)},
                  {"FK_GRUPOEMPRESAS", TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas)}});
  // The FCI rows are nested in the product row, so F shows those of the product that Locate()
  // finds below.
  F.SetDataSetField(&Produtos.FieldByName("QProdutosFCI"));
  for (const TProdutoRetornoFCI& L : Retorno.Produtos) {
    // A product code that the query did not return is passed over without a message, and the rest
    // of the file is still imported.
    if (!Produtos.Locate("CodigoProduto", {TValor::Texto(L.CodigoProduto)}, 0)) continue;
    PosicionaLinhaFCI(F, Empresa, Produtos.FieldByName("Pk").AsInteger(), L.CodigoFCI);
    // The date comes from the header and is the same for all products of the file; the other
    // values belong to the line.
    F.FieldByName("Data").SetAsDateTime(Retorno.Cabecalho.Data);
    F.FieldByName("PrecoMedioVendasInterestadual").SetAsBCD(L.Preco);
    F.FieldByName("ValorParcelaImportada").SetAsBCD(L.ParcelaImportada);
    F.FieldByName("ConteudoImportacao").SetAsBCD(L.Conteudo);
    F.FieldByName("CodigoFCI").SetAsString(L.CodigoFCI);
    F.FieldByName("IndicadorValidacao").SetAsString(L.IndicadorValidacao);
    // Posting keeps the change in memory only. The rows go to the server together in the single
    // GravaComTransacao below.
    F.Post();
  }
  // The success message depends on the result of the save, so a save that fails does not claim
  // success.
  if (Produtos.GravaComTransacao()) Mensagem("Arquivo gerado com sucesso.", 2);
}

}  // namespace

// The file path is the only parameter, and the button merely fills it; a path typed by hand is
// read in the same way.
extern const DefinicaoTela ImportaFCI{
    .Classe = "TImportaFCI",
    .Caption = "Importa FCI",
    .Rotina = "AbreImportaFCI",
    .Argumentos = "",
    .Modulo = "DMExportaFCI",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "Arquivo",
                .Caption = "Arquivo",
                .Nome = "ECArquivo",
                .Tamanho = 250,
                .TamanhoDigitado = 50,
                .Obrigatorio = true}},
    .Botoes = {{"BtnArquivo", "&Arquivo"}},
    .Eventos = {{"BtnArquivo", "OnClick", EscolheArquivoFCI}},
    .Execucao = {.Texto = "Gerando Arquivo do FCI.", .Executa = ImportaArquivoFCI},
};
