// The Sintegra file of the current company for a period of months: its
// invoices, incoming invoices, products and stock read from the server and
// written in one pass to the chosen folder, under a temporary name renamed
// when the whole file is written.
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/GravacaoArquivos.h"
#include "regras/exportacoes/RegistrosSintegra.h"

namespace {

namespace CT = CamposTela;

void PadroesSintegra(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  const std::string Mes = FormatDateTime("mm/yy", Date());
  P.FieldByName("MesInicial").SetAsString(Mes);
  P.FieldByName("MesFinal").SetAsString(Mes);
  P.FieldByName("TipoArquivo").SetAsString("1");
  P.FieldByName("Diretorio").SetAsString(PastaMeusDocumentos());
}

void EscolhePastaSintegra(TTelaGenerica& Tela) { EscolhePastaExportacao(Tela, "Diretorio"); }

TEmpresaSintegra EmpresaSintegra(TClientDataSet& E) {
  TEmpresaSintegra R;
  R.Cnpj = E.FieldByName("Cnpj").AsString();
  R.InscEstadual = E.FieldByName("InscrEstad").AsString();
  R.Nome = E.FieldByName("Nome").AsString();
  R.Municipio = E.FieldByName("Municipio").AsString();
  R.Uf = E.FieldByName("SiglaEstados").AsString();
  R.Fax = E.FieldByName("Fax").AsString();
  R.Endereco = E.FieldByName("Endereco").AsString();
  R.Numero = E.FieldByName("Numero").AsString();
  R.Complemento = E.FieldByName("Complemento").AsString();
  R.Bairro = E.FieldByName("Bairro").AsString();
  R.Cep = E.FieldByName("Cep").AsString();
  R.Telefone = E.FieldByName("Telefone").AsString();
  return R;
}

std::vector<TGrupoSintegra> GruposSintegra(TClientDataSet& G, const char* Base, const char* Imposto,
                                           const char* Aliquota) {
  std::vector<TGrupoSintegra> R;
  for (G.First(); !G.Eof(); G.Next())
    R.push_back({G.FieldByName("NaturezaFiscal").AsString(), Utf8::Apara(G.FieldByName("TipoTributacao").AsString()),
                 G.FieldByName("ValorTotal").AsBCD(), G.FieldByName(Base).AsBCD(), G.FieldByName(Imposto).AsBCD(),
                 G.FieldByName(Aliquota).AsBCD()});
  return R;
}

std::vector<TItemSintegra> ItensSintegra(TClientDataSet& I) {
  std::vector<TItemSintegra> R;
  for (I.First(); !I.Eof(); I.Next())
    R.push_back({I.FieldByName("NaturezaFiscal").AsString(), I.FieldByName("OrigemMercadoria").AsInteger(),
                 I.FieldByName("SituacaoTributariaIcms").AsInteger(), I.FieldByName("CodItem").AsInteger(),
                 I.FieldByName("CodigoProduto").AsString(), I.FieldByName("QuantidadeItem").AsBCD(),
                 I.FieldByName("ValorUnitario").AsBCD(), I.FieldByName("DescontoProporcional").AsBCD(),
                 I.FieldByName("BaseIcms").AsBCD(), I.FieldByName("ValorIpi").AsBCD(),
                 I.FieldByName("AliquotaIcms").AsBCD()});
  return R;
}

// The invoices of a provider with their three nested details.
void LeNotasSintegra(TTelaGenerica& Tela, const char* Provedor, const char* Icms, const char* Ipi, const char* Itens,
                     bool Entradas, const TParamsExportacao& Params, std::vector<TNotaSintegra>& Notas) {
  TKvClientDataSet N, G, P, I;
  AbreExportacao(Tela, N, Provedor, Params);
  G.SetDataSetField(&N.FieldByName(Icms));
  P.SetDataSetField(&N.FieldByName(Ipi));
  I.SetDataSetField(&N.FieldByName(Itens));
  for (N.First(); !N.Eof(); N.Next()) {
    TNotaSintegra Nota;
    Nota.Cnpj = Utf8::Apara(N.FieldByName("Cnpj").AsString());
    Nota.Cpf = Utf8::Apara(N.FieldByName("CPF").AsString());
    Nota.InscEstadual = N.FieldByName(Entradas ? "InscricaoEstadual" : "InscEstadual").AsString();
    Nota.Data = N.FieldByName(Entradas ? "DataLancamento" : "DataEmissao").AsDateTime();
    Nota.Uf = N.FieldByName("UF").AsString();
    Nota.Modelo = Entradas ? ModeloNotaEntrada(Utf8::Apara(N.FieldByName("ChaveNFe").AsString()),
                                               Utf8::Apara(N.FieldByName("ModeloNotaFiscal").AsString()))
                           : N.FieldByName("CodigoModeloDF").AsString();
    Nota.Serie = N.FieldByName(Entradas ? "SerieNota" : "SerieNotaFiscal").AsString();
    Nota.Numero = N.FieldByName("CodigoNota").AsInteger();
    Nota.Status = Utf8::Apara(N.FieldByName("StatusNota").AsString());
    Nota.Emitente = Entradas ? 'T' : 'P';
    Nota.Frete = N.FieldByName("ValorFrete").AsBCD();
    Nota.Seguro = N.FieldByName("ValorSeguro").AsBCD();
    Nota.Despesas = N.FieldByName("ValorDespAcessoria").AsBCD();
    Nota.Icms = GruposSintegra(G, "BaseIcms", "ValorIcms", "AliquotaIcms");
    Nota.Ipi = GruposSintegra(P, "BaseIpi", "ValorIpi", "AliquotaIpi");
    Nota.Itens = ItensSintegra(I);
    Notas.push_back(std::move(Nota));
  }
}

void GeraArquivoSintegra(TTelaGenerica& Tela) {
  TClientDataSet& P = Tela.DataSet();
  auto Marcada = [&](const char* Campo) { return P.FieldByName(Campo).AsString() == "S"; };
  TOpcoesSintegra O;
  for (const char* Campo : {"MesInicial", "MesFinal"})
    if (MesDoTexto(P.FieldByName(Campo).AsString()) == 0) {
      Mensagem("Mês inválido.", 1);
      if (TWinControl* C = Tela.ControleDoCampo(Campo)) Tela.FocusControl(C);
      return;
    }
  O.Inicio = MesDoTexto(P.FieldByName("MesInicial").AsString());
  O.Fim = UltimoDiaMes(MesDoTexto(P.FieldByName("MesFinal").AsString()));
  O.TipoArquivo = Utf8::Apara(P.FieldByName("TipoArquivo").AsString()).c_str()[0];
  O.Contato = Utf8::Apara(P.FieldByName("Contato").AsString());
  O.Registro50 = Marcada("Registro50");
  O.Registro51 = Marcada("Registro51");
  O.Registro54 = Marcada("Registro54");
  O.Registro74 = Marcada("Registro74");
  O.Registro75 = Marcada("Registro75");
  const bool Entradas = Marcada("IncluiEntradas");
  const int Empresa = KvAmbiente().PkEmpresa();
  const TValor IncluiEntradas = TValor::Texto(Entradas ? "S" : "N");

  TKvClientDataSet E;
  AbreExportacao(Tela, E, "dspEmpresas", {{"iFK_Empresas", TValor::Inteiro32(Empresa)}});
  std::vector<TNotaSintegra> Notas;
  const TParamsExportacao Periodo = {{"iFk_Empresas", TValor::Inteiro32(Empresa)},
                                     {"dInicial", TValor::Data(O.Inicio)},
                                     {"dFinal", TValor::Data(O.Fim)}};
  TParamsExportacao Saidas = Periodo;
  Saidas.push_back({"sIncluiEntradas", IncluiEntradas});
  LeNotasSintegra(Tela, "dspNotasSaidas", "QBaseIcmsNotaSaida", "QBaseIpiNotaSaida", "QItensNotaSaida", false, Periodo,
                  Notas);
  if (Entradas)
    LeNotasSintegra(Tela, "dspNotasEntradas", "QBaseIcmsNotaEntrada", "QBaseIpiNotaEntrada", "QItensNotaEntrada", true,
                    Periodo, Notas);
  std::vector<TSaldoSintegra> Saldos;
  if (O.Registro74) {
    TKvClientDataSet S;
    AbreExportacao(Tela, S, "dspSaldoEstoque",
                   {{"FK_Empresas", TValor::Inteiro32(Empresa)}, {"dInventario", TValor::Data(O.Fim)}});
    for (S.First(); !S.Eof(); S.Next())
      Saldos.push_back({S.FieldByName("CodigoProduto").AsString(), S.FieldByName("SaldoAtualFisico").AsBCD(),
                        S.FieldByName("ValorTotalEstoque").AsBCD()});
  }
  std::vector<TProdutoSintegra> Produtos;
  if (O.Registro75) {
    TKvClientDataSet R;
    TParamsExportacao Params = Saidas;
    Params.push_back({"sRegistro74", TValor::Texto(O.Registro74 ? "S" : "N")});
    AbreExportacao(Tela, R, "dspProdutos", Params);
    for (R.First(); !R.Eof(); R.Next())
      Produtos.push_back({R.FieldByName("CodigoProduto").AsString(), R.FieldByName("CodigoClassFiscal").AsString(),
                          R.FieldByName("Descricao").AsString(), R.FieldByName("CodigoUnidade").AsString(),
                          R.FieldByName("AliquotaIpi").AsBCD(), R.FieldByName("AliquotaIcms").AsBCD(),
                          R.FieldByName("ReducaoIcms").AsBCD()});
  }
  const std::string Nome = Utf8::Apara(P.FieldByName("Arquivo").AsString());
  TContagemSintegra Contagem;
  const bool Gravou =
      GravaArquivosExportacao(Utf8::Apara(P.FieldByName("Diretorio").AsString()), [&](TGravacaoArquivos& G) {
        const size_t Arquivo = G.Abre(Nome, TCodificacaoArquivo::Windows1252);
        Contagem = NoArquivo(Nome, [&] {
          return GeraSintegra(EmpresaSintegra(E), Notas, Saldos, Produtos, O,
                              [&](const std::string& Linha) { G.Linha(Arquivo, Linha); });
        });
      });
  if (Gravou) Mensagem(MensagemSintegra(Contagem), 2);
}

}  // namespace

extern const DefinicaoTela EnvioSintegra{
    .Classe = "TEnvioSintegra",
    .Caption = "Envio do Sintegra",
    .Rotina = "AbreEnvioSintegra",
    .Argumentos = "",
    .Modulo = "DMExportaSintegra",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Grupos =
        {{.Nome = "GrpPeriodo",
          .Caption = "Período",
          .Campos = {CampoMesExportacao("MesInicial", "Mês Inicial", "EDMesInicial"),
                     CampoMesExportacao("MesFinal", "Mês Final", "EDMesFinal", true),
                     {.Campo = "TipoArquivo",
                      .Caption = "Tipo do Arquivo",
                      .Tipo = TTipoCampo::Lista,
                      .Nome = "DBCBTipoArquivo",
                      .Tamanho = 1,
                      .TamanhoDigitado = 24,
                      .Obrigatorio = true,
                      .ItensFixos = {"1 - Normal", "2 - Retificação Total"}}}},
         {.Nome = "GrpArquivo",
          .Caption = "Arquivo",
          .Campos =
              {{.Campo = "Diretorio",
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
                .Obrigatorio = true},
               {.Campo = "Contato", .Caption = "Contato", .Nome = "ECContato", .Tamanho = 28, .Obrigatorio = true}}},
         {.Nome = "GrpRegistros",
          .Caption = "Registros",
          .Campos =
              {{.Campo = "Registro50", .Caption = "Registro 50", .Tipo = TTipoCampo::SimNao, .Nome = "CBRegistro50"},
               {.Campo = "Registro51",
                .Caption = "Registro 51",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CBRegistro51",
                .MesmaLinha = true},
               {.Campo = "Registro54",
                .Caption = "Registro 54",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CBRegistro54",
                .MesmaLinha = true},
               {.Campo = "Registro74",
                .Caption = "Registro 74",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CBRegistro74",
                .MesmaLinha = true},
               {.Campo = "Registro75",
                .Caption = "Registro 75",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CBRegistro75",
                .MesmaLinha = true},
               {.Campo = "IncluiEntradas",
                .Caption = "Inclui Entradas",
                .Tipo = TTipoCampo::SimNao,
                .Nome = "CBIncluiEntradas"}}}},
    .Padroes = {{"Arquivo", "Sintegra.txt"},
                {"Registro50", "S"},
                {"Registro51", "S"},
                {"Registro54", "S"},
                {"Registro74", "S"},
                {"Registro75", "S"},
                {"IncluiEntradas", "S"}},
    .Botoes = {{"BtnPastas", "&Pastas"}},
    .Eventos = {{"TEnvioSintegra", "OnShow", PadroesSintegra}, {"BtnPastas", "OnClick", EscolhePastaSintegra}},
    .Execucao = {.Texto = "Gerando Arquivo para Sintegra.", .Executa = GeraArquivoSintegra},
};
