// The three model-21 files (master, items, customers) of the current
// company's invoices of one series whose reference date falls in a month,
// each record closed by its MD5, named only when all three are complete.
#include <algorithm>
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
#include "platform/ui/Controles.h"
#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosModelo21.h"

namespace {

void PadroesModelo21(TTelaGenerica& Tela) {
  Tela.DataSet().FieldByName("Diretorio").SetAsString(PastaMeusDocumentos());
}

std::string TextoDaTabela(const char* Tabela, const char* Campo, int Pk) {
  const TValor V = ValorCampoPorPk(Tabela, Campo, Pk);
  return V.EhNulo() ? "" : Utf8::Apara(V.ComoTexto());
}

std::vector<TNotaModelo21> NotasModelo21(TClientDataSet& N, TClientDataSet& I) {
  std::vector<TNotaModelo21> Notas;
  for (N.First(); !N.Eof(); N.Next()) {
    auto T = [&](const char* Campo) { return N.FieldByName(Campo).AsString(); };
    TNotaModelo21 R;
    R.Cnpj = Utf8::Apara(T("CNPJ"));
    R.Cpf = T("CPF");
    R.InscEstadual = Utf8::Apara(T("InscEstadual"));
    R.Nome = T("NomeCliente");
    R.Uf = T("UF");
    R.CodigoCliente = N.FieldByName("Codigo").AsInteger();
    R.CodigoGrupo = N.FieldByName("CodigoGrupo").AsInteger();
    R.Emissao = N.FieldByName("DataEmissao").AsDateTime();
    R.Referencia = N.FieldByName("DataReferencia").AsDateTime();
    R.Numero = N.FieldByName("CodigoNota").AsInteger();
    R.Autenticacao = T("AutenticacaoDigital");
    R.Total = N.FieldByName("TotalNotaSaida").AsBCD();
    R.Status = Utf8::Apara(T("StatusNota"));
    R.Endereco = T("Endereco");
    R.NumeroEndereco = T("Numero");
    R.Complemento = T("Complemento");
    R.Cep = T("CEP");
    R.Bairro = T("Bairro");
    R.Cidade = T("Cidade");
    R.Telefone = T("Telefone");
    for (I.First(); !I.Eof(); I.Next())
      R.Itens.push_back({I.FieldByName("CodigoNatureza").AsString(), I.FieldByName("CodItem").AsInteger(),
                         I.FieldByName("CodigoProduto").AsString(), I.FieldByName("DescricaoProduto").AsString(),
                         I.FieldByName("CodigoServico").AsInteger(), I.FieldByName("CodigoUnidade").AsString(),
                         I.FieldByName("QuantidadeItem").AsBCD(), I.FieldByName("ValorUnitario").AsBCD(),
                         I.FieldByName("DescontoProporcional").AsBCD(), I.FieldByName("FreteProporcional").AsBCD(),
                         I.FieldByName("SeguroProporcional").AsBCD(),
                         I.FieldByName("DespAcessoriaProporcional").AsBCD(), I.FieldByName("BaseIcms").AsBCD(),
                         I.FieldByName("ValorIcms").AsBCD(), Utf8::Apara(I.FieldByName("TipoTributacao").AsString()),
                         I.FieldByName("AliquotaIcms").AsBCD()});
    Notas.push_back(std::move(R));
  }
  // In issue-date order, by number within a date.
  std::stable_sort(Notas.begin(), Notas.end(), [](const TNotaModelo21& A, const TNotaModelo21& B) {
    return static_cast<long>(A.Emissao) < static_cast<long>(B.Emissao);
  });
  return Notas;
}

void GeraArquivosModelo21(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const std::string MesAno = Utf8::Apara(P.FieldByName("MesAno").AsString());
  const TDateTime Mes = MesDoTexto(MesAno);
  if (Mes == 0) {
    Mensagem("Mês inválido.", 1);
    if (TWinControl* C = Tela.ControleDoCampo("MesAno")) Tela.FocusControl(C);
    return;
  }
  const TDataDecomposta D = DecodeDate(Mes);
  const int Empresa = KvAmbiente().PkEmpresa();
  const int PkSerie = P.FieldByName("FK_SerieNota").AsInteger();
  TSerieModelo21 Serie;
  Serie.Serie = TextoDaTabela("SERIENOTA", "SERIENOTAFISCAL", PkSerie);
  const TValor Modelo = ValorCampoPorPk("SERIENOTA", "FK_MODELODOCUMENTOFISCAL", PkSerie);
  if (Modelo.EhInteiro())
    Serie.Modelo = TextoDaTabela("MODELODOCUMENTOFISCAL", "CODIGO", static_cast<int>(Modelo.ComoInteiro()));
  TKvClientDataSet U, N, I;
  AbreExportacao(Tela, U, "dspUFEmpresa", {{"iFK_Empresas", TValor::Inteiro32(Empresa)}});
  const std::string Uf = Utf8::Apara(U.FieldByName("SiglaEstados").AsString());
  AbreExportacao(Tela, N, "dspNotaFiscal",
                 {{"iFK_Empresas", TValor::Inteiro32(Empresa)},
                  {"iMes", TValor::Inteiro32(D.Mes)},
                  {"iAno", TValor::Inteiro32(D.Ano)},
                  {"iFK_SerieNota", TValor::Inteiro32(PkSerie)}});
  I.SetDataSetField(&N.FieldByName("QItensNota"));
  const std::vector<TNotaModelo21> Notas = NotasModelo21(N, I);
  const char Status = Utf8::Apara(P.FieldByName("StatusArquivo").AsString()) == "S" ? 'S' : 'N';
  const std::string Mestre = NomeArquivoModelo21(Uf, Serie.Serie, MesAno, Status, 'M');
  const bool Gravou =
      GravaArquivosExportacao(Utf8::Apara(P.FieldByName("Diretorio").AsString()), [&](TGravacaoArquivos& G) {
        const TArquivosModelo21 A = NoArquivo(Mestre, [&] { return GeraModelo21(Notas, Serie); });
        const std::pair<char, const std::vector<std::string>*> Arquivos[] = {
            {'M', &A.Mestre}, {'I', &A.Itens}, {'D', &A.Cadastro}};
        for (const auto& [Tipo, Linhas] : Arquivos) {
          const size_t Arquivo =
              G.Abre(NomeArquivoModelo21(Uf, Serie.Serie, MesAno, Status, Tipo), TCodificacaoArquivo::Windows1252);
          for (const std::string& L : *Linhas) G.Linha(Arquivo, L);
        }
      });
  if (Gravou) Mensagem("Arquivos gerados com sucesso !", 2);
}

}  // namespace

extern const DefinicaoTela ExportaNFComunicacao{
    .Classe = "TExportaNFComunicacao",
    .Caption = "Envio da Nota Fiscal de Comunicações - Modelo 21",
    .Rotina = "AbreExportaNFComunicacao",
    .Argumentos = "",
    .Modulo = "DMExportaNFComunicacao",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CampoMesExportacao("MesAno", "Mês/Ano", "EDMesAno"),
               {.Campo = "FK_SerieNota",
                .Caption = "Série",
                .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBSerieNota",
                .Obrigatorio = true,
                .Lookup = "SeriesNota"},
               {.Campo = "StatusArquivo",
                .Caption = "Status do Arquivo",
                .Tipo = TTipoCampo::Lista,
                .Nome = "DbCBStatusArquivo",
                .Tamanho = 1,
                .TamanhoDigitado = 16,
                .Maiusculas = true,
                .Obrigatorio = true,
                .ItensFixos = {"N-Normal", "S-Substituto"}},
               {.Campo = "Diretorio",
                .Caption = "Diretório",
                .Nome = "ECDiretorio",
                .Tamanho = 250,
                .TamanhoDigitado = 50,
                .Obrigatorio = true}},
    .Padroes = {{"StatusArquivo", "N"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TExportaNFComunicacao", "OnShow", PadroesModelo21},
                {"BtnPastas", "OnClick", [](TTelaGenerica& Tela) { EscolhePastaExportacao(Tela, "Diretorio"); }}},
    .Execucao = {.Texto = "Gerando Arquivo para remessa das Notas Fiscais.", .Executa = GeraArquivosModelo21},
};
