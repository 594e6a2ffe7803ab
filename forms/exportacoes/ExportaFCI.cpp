// The import content sheet's file of the current company: its products with
// import content and no FCI code yet, in UTF-8 after the byte-order mark,
// named by the base date.
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosFCI.h"

namespace {

void NomeDoArquivoFCI(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const TField& Data = P.FieldByName("DataBase");
  if (!Data.IsNull()) P.FieldByName("Arquivo").SetAsString(NomeArquivoFCI(Data.AsDateTime()));
}

void PadroesExportaFCI(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  P.FieldByName("Diretorio").SetAsString(PastaMeusDocumentos());
  P.FieldByName("DataBase").SetAsDateTime(Date());
  NomeDoArquivoFCI(Tela);
}

TEmpresaFCI EmpresaFCI(TClientDataSet& E) {
  auto T = [&](const char* Campo) { return E.FieldByName(Campo).AsString(); };
  return {T("CNPJ"), T("Nome"), T("InscrEstad"), T("Endereco"), T("Numero"), T("Complemento"), T("Cep"),
          T("Municipio"), T("SiglaEstados")};
}

std::vector<TProdutoFCI> ProdutosFCI(TClientDataSet& P) {
  std::vector<TProdutoFCI> R;
  for (P.First(); !P.Eof(); P.Next())
    R.push_back({P.FieldByName("Descricao").AsString(), P.FieldByName("CodigoClassFiscalIpi").AsString(),
                 P.FieldByName("CodigoProduto").AsString(), P.FieldByName("CodigoBarra").AsLargeInt(),
                 P.FieldByName("FK_TipoCodigoBarras").AsInteger(), P.FieldByName("Abreviatura").AsString(),
                 P.FieldByName("nPrecoMedioVendasInterestadual").AsBCD(),
                 P.FieldByName("nValorParcelaImportada").AsBCD(), P.FieldByName("nConteudoImportacao").AsBCD()});
  return R;
}

void GeraArquivoFCI(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const TValor Empresa = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  TKvClientDataSet E, Produtos;
  AbreExportacao(Tela, E, "dspEmpresasEnvio", {{"iFK_Empresas", Empresa}});
  AbreExportacao(Tela, Produtos, "dspProdutosEnvio", {{"FK_Empresas", Empresa}});
  const std::vector<std::string> Linhas = LinhasArquivoFCI(EmpresaFCI(E), ProdutosFCI(Produtos));
  E.Close();
  Produtos.Close();
  const bool Gravou =
      GravaArquivosExportacao(Utf8::Apara(P.FieldByName("Diretorio").AsString()), [&](TGravacaoArquivos& G) {
        const size_t Arquivo = G.Abre(Utf8::Apara(P.FieldByName("Arquivo").AsString()), TCodificacaoArquivo::Utf8ComBom);
        for (const std::string& L : Linhas) G.Linha(Arquivo, L);
      });
  if (Gravou) Mensagem("Arquivo gerado com sucesso.", 2);
}

}  // namespace

extern const DefinicaoTela ExportaFCI{
    .Classe = "TExportaFCI",
    .Caption = "Exporta FCI",
    .Rotina = "AbreExportaFCI",
    .Argumentos = "",
    .Modulo = "DMExportaFCI",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "DataBase", .Caption = "Data Base", .Tipo = TTipoCampo::Data, .Nome = "EDDataBase"},
               {.Campo = "Diretorio",
                .Caption = "Diretório",
                .Nome = "ECDiretorio",
                .Tamanho = 250,
                .TamanhoDigitado = 50,
                .Obrigatorio = true},
               {.Campo = "Arquivo",
                .Caption = "Arquivo",
                .Nome = "ECArquivo",
                .Tamanho = 100,
                .TamanhoDigitado = 30,
                .Obrigatorio = true}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportaFCI", "OnShow", PadroesExportaFCI},
                {"cdsParametros", "DataBase.OnChange", NomeDoArquivoFCI},
                {"BtnPastas", "OnClick", [](TTelaGenerica& Tela) { EscolhePastaExportacao(Tela, "Diretorio"); }}},
    .Execucao = {.Texto = "Gerando Arquivo do FCI.", .Executa = GeraArquivoFCI},
};
